#pragma once

#include "shell/Module.h"

namespace vesko {

class Button;

/// The shop room's module: a button in the top right corner that opens the item shop.
class ShopButton final : public Module {
public:
    void start() override;
    void shutDown() override;

private:
    void openShop();

    std::shared_ptr<Button> _button;
};

} // namespace vesko
