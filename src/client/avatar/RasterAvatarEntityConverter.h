#pragma once

#include "client/entity/EntityFactory.h"

namespace vesko {

/// The avatar client's reader. Its messages carry core records only, so it adds none.
class RasterAvatarEntityConverter final : public EntityFactory {
public:
    RasterAvatarEntityConverter();

    static RasterAvatarEntityConverter& getInstance();

    void initEntityMapping() override;

private:
    Registry _parserMapping;
};

} // namespace vesko
