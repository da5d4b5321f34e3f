/*
 * Adds an empty table of its own to the base factory's mapping.
 */
#include "client/avatar/RasterAvatarEntityConverter.h"

#include "platform/core/Services.h"

namespace vesko {

// A virtual call from the base's constructor would not reach this class's override.
RasterAvatarEntityConverter::RasterAvatarEntityConverter() {
    initEntityMapping();
}

RasterAvatarEntityConverter& RasterAvatarEntityConverter::getInstance() {
    return instance<RasterAvatarEntityConverter>();
}

void RasterAvatarEntityConverter::initEntityMapping() {
    EntityFactory::initEntityMapping();
    _parserMapping = {};
}

} // namespace vesko
