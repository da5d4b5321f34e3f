#pragma once

#include <memory>
#include <string>

namespace vesko {

struct Asset;
struct UserAsset;

/// One distinct owned item of a sub-type: the first copy met, and how many copies there are.
struct MobileInventoryItem {
    /// From the copy and its asset, which must be there. `cnt` starts at 1.
    explicit MobileInventoryItem(std::shared_ptr<UserAsset> copy);

    int id = 0;
    std::string name;
    std::string displayName;
    std::string pathUrl;
    int price = 0;
    int ecoinPrice = 0;
    int cnt = 1;
    /// `ClientConfiguration::PURCHASED_BY_STAR` or `PURCHASED_BY_GREENSTAR`.
    int purchaseType = 0;
    int rarity = 0;
    int rarePoints = 0;
    /// The whole type marker is compared, not its bits: 5 is luxury and 6 limited, and nothing else is either.
    int luxury = 0;
    int limited = 0;
    std::shared_ptr<UserAsset> userAsset;
    std::shared_ptr<Asset> asset;
};

} // namespace vesko
