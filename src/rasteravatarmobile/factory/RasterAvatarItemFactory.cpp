/*
 * Creates avatar items and decides which description and which motions apply to them, reading the
 * shared configuration on each call. The same preference runs through the lookups: what is
 * configured for an item's name goes before what is configured for its type. For a whole avatar,
 * the worn items are asked first and the general motions of the gender are the fallback. Since
 * nothing is kept here, answers depend on the configuration having been installed.
 */
#include "rasteravatarmobile/factory/RasterAvatarItemFactory.h"

#include "platform/core/Services.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"
#include "rasteravatarmobile/util/RasterAvatarUtil.h"

namespace vesko {
namespace {

const ConfigurationTables& tables() {
    return RasterAvatarConfiguration::i().tables();
}

bool hasSets(const MotionFrame& frame) {
    return !frame.sets.empty();
}

/// Whether the motion has that name and moves anything.
bool checkMotion(const Motion& motion, std::string_view name) {
    return motion.name == name && std::ranges::any_of(motion.frames, hasSets);
}

/// The name by which a custom effect replaces a type's motion; none when its first frame moves nothing.
std::optional<std::string_view> returnMoveName(const Motion& motion) {
    if (motion.frames.empty() || !hasSets(motion.frames.front()))
        return std::nullopt;
    return motion.name;
}

} // namespace

RasterAvatarItemFactory& RasterAvatarItemFactory::getInstance() {
    return instance<RasterAvatarItemFactory>();
}

std::shared_ptr<RasterAvatarItem> RasterAvatarItemFactory::getItem(std::string_view type, std::string_view path,
                                                                   std::string_view name, std::string_view gender,
                                                                   const User* user) const {
    // The description is null when neither the custom map nor the gender's map has the item, and
    // the item is still made.
    auto item = std::make_shared<RasterAvatarItem>(describe(name, type, gender));
    // Without a user or an avatar, the item keeps the skin tone it was made with.
    if (user && user->avatar)
        item->setSkinTone(user->avatar->skinTone);
    item->setType(type);
    item->setName(name);
    item->setGender(genderNamed(gender));
    item->setPathUrl(path);
    return item;
}

std::shared_ptr<RasterAvatarItem> RasterAvatarItemFactory::getItemAsset(const Asset& asset, const User* user) const {
    return getItem(textOf(asset.type), textOf(asset.pathUrl), textOf(asset.name), textOf(asset.gender), user);
}

std::shared_ptr<RasterAvatarItem>
RasterAvatarItemFactory::makeItemFromAsset(const std::shared_ptr<Asset>& asset) const {
    // The asset must not be null, as it is dereferenced here. No user is given, so no skin tone is
    // applied.
    auto item = getItemAsset(*asset, nullptr);
    item->setAsset(asset);
    // Comes after the asset is attached, so that the refresh can see it.
    item->refreshBitmap();
    return item;
}

ItemDescriptionPtr RasterAvatarItemFactory::getCustomData(std::string_view name) const {
    return RasterAvatarConfiguration::i().getCustomObject(name);
}

ItemDescriptionPtr RasterAvatarItemFactory::getData(std::string_view gender, std::string_view type) const {
    return RasterAvatarConfiguration::i().getItemObject(gender, type);
}

// A custom entry wins whatever the gender. An unknown gender then gives null, where the
// configuration itself would hand out an entry without values.
ItemDescriptionPtr RasterAvatarItemFactory::describe(std::string_view name, std::string_view type,
                                                     std::string_view gender) const {
    if (auto custom = getCustomData(name))
        return custom;
    return genderNamed(gender) ? getData(gender, type) : nullptr;
}

// An unknown gender falls back to the uni map here, so an item without a description can still
// have motions.
MotionList RasterAvatarItemFactory::getItemMotion(std::string_view gender, std::string_view type) const {
    const auto entry = getData(genderNamed(gender) ? gender : "uni", type);
    return entry ? entry->motions : MotionList{};
}

MotionList RasterAvatarItemFactory::getEffect(std::string_view name, std::string_view type,
                                              std::string_view gender) const {
    // A complete set for the name or the type is the whole answer; nothing is merged into it.
    if (const MotionList* wholeSet = customMotionSet(name, type, gender))
        return *wholeSet;

    const MotionList custom = customEffects(name);
    MotionList effects = custom;
    // The type's own motions are added after the custom ones, except those that a custom one
    // replaces. If both have "wave" and the custom one moves something in some frame, the type's
    // is left out. If the first frame of the type's "wave" moves nothing, it has no name to be
    // replaced by and both stay.
    for (const auto& own : getItemMotion(gender, type)) {
        const auto moveName = returnMoveName(*own);
        const auto replacesIt = [&](const auto& effect) { return moveName && checkMotion(*effect, *moveName); };
        // Compares with the custom motions only, so two of the type's own with the same name do
        // not push each other out.
        if (std::ranges::none_of(custom, replacesIt))
            effects.push_back(own);
    }
    return effects;
}

MotionList RasterAvatarItemFactory::customEffects(std::string_view name) const {
    // An entry here wins even when its list is empty; the custom item's own motions are used only
    // without one.
    if (const MotionList* effects = findEntry(tables().itemCustomEffectMotionList, name))
        return *effects;
    const auto custom = getCustomData(name);
    return custom ? custom->motions : MotionList{};
}

// The first worn item with a set of its own decides for the whole avatar, so the order of the worn
// items matters. The result refers into the tables and must not be kept across an install.
const MotionList& RasterAvatarItemFactory::getMotions(const User& user) const {
    const bool female = user.gender == "female";
    for (const auto& record : RasterAvatarDataUtil::wornItems(user)) {
        const Asset& asset = *record->asset;
        if (const MotionList* set = customMotionSet(textOf(asset.name), textOf(asset.type), female ? "f" : "m"))
            return *set;
    }
    return female ? tables().motionGeneralFemaleList : tables().motionGeneralMaleList;
}

// A gender that is not male, uni included, is looked up in the female table.
const MotionList* RasterAvatarItemFactory::getCustomMotionType(std::string_view type, std::string_view gender) const {
    return findEntry(isMale(gender) ? tables().motionCustomMaleTypeSetList : tables().motionCustomFemaleTypeSetList,
                     type);
}

// The name's set goes before the type's. Null means that neither exists, which callers take as the
// sign to use their own fallback.
const MotionList* RasterAvatarItemFactory::customMotionSet(std::string_view name, std::string_view type,
                                                           std::string_view gender) const {
    const auto& byName = isMale(gender) ? tables().motionCustomMaleSetList : tables().motionCustomFemaleSetList;
    const MotionList* set = findEntry(byName, name);
    return set ? set : getCustomMotionType(type, gender);
}

} // namespace vesko
