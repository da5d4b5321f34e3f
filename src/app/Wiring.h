#pragma once

#include <memory>

namespace vesko {

class DisplayObject;

/// Hands the engine what it cannot name itself: the screens above it, and the device's extension.
void wireEngine();
/// The screen at the bottom of the stage, with which the app begins.
std::shared_ptr<DisplayObject> makeRootScreen();

} // namespace vesko
