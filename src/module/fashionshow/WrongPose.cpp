/*
 * Builds the sprite's children from a symbol within the constructor, turns touch off, and finds
 * the label by name at each call.
 */
#include "module/fashionshow/WrongPose.h"

#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "platform/gpu/TextField.h"

namespace vesko {

WrongPose::WrongPose() {
    DisplayConverter::generateSprite(*makeSymbol("DefaultWrongPoseMc"), true, this);
    setTouchable(false);
}

std::shared_ptr<TextField> WrongPose::label() const {
    return childAs<TextField>("label");
}

} // namespace vesko
