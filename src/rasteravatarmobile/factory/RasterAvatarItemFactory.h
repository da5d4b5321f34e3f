#pragma once

#include "rasteravatarmobile/items/RasterAvatarItem.h"

namespace vesko {

struct User;

/// Makes items from the configuration's entries, and answers which motions an avatar and its items play.
class RasterAvatarItemFactory {
public:
    /// Below the revision path: what previews of hair and of eyes are drawn on.
    static constexpr std::string_view HEAD_MANI_PATH = "/images/head_mani.png";
    static constexpr std::string_view EYE_PREVIEW_PATH = "/images/eyepreview_bg.png";

    static RasterAvatarItemFactory& getInstance();

    /// Those two pictures; null until they have arrived, which nothing waits for.
    Sheet HEAD_MANI;
    Sheet EYE_PREVIEW;

    /// The item comes without its sheet. With a user, it takes that user's skin tone.
    std::shared_ptr<RasterAvatarItem> getItem(std::string_view type, std::string_view path, std::string_view name,
                                              std::string_view gender, const User* user = nullptr) const;
    std::shared_ptr<RasterAvatarItem> getItemAsset(const Asset& asset, const User* user) const;
    /// An item for a preview picture, with the sheet that the shared batch loader holds for it, if any.
    std::shared_ptr<RasterAvatarItem> makeItemFromAsset(const std::shared_ptr<Asset>& asset) const;

    ItemDescriptionPtr getCustomData(std::string_view name) const;
    ItemDescriptionPtr getData(std::string_view gender, std::string_view type) const;
    /// The custom entry of the name, else the entry of the type for the gender; null when there is neither.
    ItemDescriptionPtr describe(std::string_view name, std::string_view type, std::string_view gender) const;

    /// The type's own motions.
    MotionList getItemMotion(std::string_view gender, std::string_view type) const;
    /// The effects that one worn item brings.
    MotionList getEffect(std::string_view name, std::string_view type, std::string_view gender) const;
    /// The custom set of the first worn item that has one, else the general set of the user's gender.
    const MotionList& getMotions(const User& user) const;
    /// Null for none. Every gender but male reads the female tables.
    const MotionList* getCustomMotionType(std::string_view type, std::string_view gender) const;

private:
    const MotionList* customMotionSet(std::string_view name, std::string_view type, std::string_view gender) const;
    MotionList customEffects(std::string_view name) const;
};

} // namespace vesko
