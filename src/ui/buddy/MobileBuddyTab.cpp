/*
 * Passes the base strip its name and the tab keys.
 */
#include "ui/buddy/MobileBuddyTab.h"

namespace vesko {

MobileBuddyTab::MobileBuddyTab() : TabStrip("BuddyTab", INFOS) {}

} // namespace vesko
