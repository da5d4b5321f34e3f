/*
 * Fills the three default paths from macros fixed at compile time.
 */
#include "devserver/Options.h"

namespace vesko::devserver {

Options::Options()
    : dataFile(VESKO_WORLD_FILE), contentFolder(VESKO_CONTENT_DIR), avatarSources(VESKO_AVATAR_SOURCES) {}

} // namespace vesko::devserver
