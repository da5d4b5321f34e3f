#pragma once

#include "bake/avatar/ContentBake.h"
#include "devserver/Feature.h"

#include <map>
#include <memory>

namespace vesko::devserver {

struct Account;

/// The players' pictures in both sizes, under "/mobile/zuzezozerurer/80x80/NAME.png" and ".../162x173/NAME.png", of
/// the look that each has saved last. They are drawn as the bake draws those of the content server, from the avatar
/// sources, when first asked for. Should a look not be drawn, the account gets its picture from the content folder,
/// or the newcomer's.
class Portraits final : public Feature {
public:
    explicit Portraits(Server& server);
    ~Portraits() override;

private:
    /// Null when that look cannot be drawn.
    const bake::avatar::Portraits* portraitsOf(const Account& account);

    std::unique_ptr<bake::avatar::Wardrobe> _wardrobe;
    bool _wardrobeRead = false;
    /// By the looks they show.
    std::map<std::string, bake::avatar::Portraits, std::less<>> _drawn;
};

} // namespace vesko::devserver
