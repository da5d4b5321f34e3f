/*
 * Builds a small avatar configuration in memory, together with items, a user and pictures to go
 * with it. configurationFiles() gives the texts by property name. A test may replace some of them
 * and pass the map to installConfiguration(), which parses them, builds the tables and hands both
 * to the RasterAvatarConfiguration reached through i(). What is installed there outlives the call,
 * so a test that changes texts has to install them before it reads the configuration. The
 * remaining helpers just return new values.
 */
#include "rasteravatarmobile/TinyWardrobe.h"

#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vesko::tiny {
namespace {

// The order of drawing is split over two DRAW_ORDER elements, and " HAT " has spaces around it.
// GALL lists groups instead of types, so it has to be followed through GHEAD and GBODY to reach
// FACE, HAIR, SHRT and SHOE. KNOT and TANGLE contain each other, so following them without a stop
// would never end.
constexpr std::string_view SETTINGS = R"(<c>
  <config name="DRAW_ORDER"><prop>BACK</prop><prop>FACE</prop><prop>HAIR</prop></config>
  <config name="DRAW_ORDER"><prop>TOP</prop><prop>SHOE</prop><prop>OUTFIT</prop><prop> HAT </prop></config>
  <config name="DRAW_GROUPS">
    <group name="GHEAD"><prop>FACE</prop><prop>HAIR</prop></group>
    <group name="GBODY"><prop>SHRT</prop><prop>SHOE</prop></group>
    <group name="GALL"><prop>GHEAD</prop><prop>GBODY</prop></group>
    <group name="KNOT"><prop>KNOT</prop><prop>TANGLE</prop></group>
    <group name="TANGLE"><prop>KNOT</prop><prop>HAIR</prop></group>
  </config>
  <config name="BITMAP_ORDER"><prop>GHOST</prop><prop setDefault="true">MAIN</prop><prop>FRONT</prop></config>
  <config name="BITMAP_PADDING"><prop side="LEFT" value="3"/><prop side="TOP" value="30"/><prop side="BOTTOM" value="6"/></config>
  <config name="GROUPS"><group name="TOP"><prop>SHRT</prop><prop>JCKT</prop></group></config>
</c>)";

constexpr std::string_view WALK = R"(<motions><motion name="MOVE" repeat="true">
  <frame delay="2"><set name="SHOE" sprite="1"/></frame><frame delay="2"><set name="SHOE" sprite="0"/></frame>
</motion></motions>)";

constexpr std::string_view CELEBRATE = R"(<motions><motion name="ONCE">
  <frame delay="3"><set name="EFFT" sprite="0"/></frame><frame delay="3"><set name="EFFT" sprite="1"/></frame>
</motion></motions>)";

// CHEER names the group GALL from SETTINGS rather than a type, and its offsetY of 12 is the height
// of three cells.
constexpr std::string_view GENERAL_MOTIONS = R"(<motions>
  <motion name="WAVE"><frame delay="6"><set name="SHRT" sprite="1"/></frame></motion>
  <motion name="CHEER" allowIntercept="true"><frame delay="20"><set name="GALL" sprite="1" offsetY="12"/></frame></motion>
  <motion name="CRY" hidden="true"><frame delay="6"><set name="SHRT" sprite="1"/></frame></motion>
</motions>)";

// The index ties the type FULT to set 7. Its motions use the sprites 1 and 2, so counting from 0,
// a picture for such an item takes three cells.
constexpr std::string_view COSTUME_SETS = R"(<sets>
  <set id="7"><motions>
    <motion name="SET0"><frame delay="2"><set name="FULT" sprite="1"/></frame></motion>
    <motion name="SET1"><frame delay="2"><set name="FULT" sprite="2"/></frame></motion>
  </motions></set>
  <index><set name="FULT">7</set></index>
</sets>)";

} // namespace

// The group also serves as the layer. `more` stands in front of the usual elements, so its <erase>
// comes before the empty one at the end. The values go in unescaped and must not break the XML.
std::string entry(std::string_view type, std::string_view group, int x, std::string_view more, std::string_view name) {
    return fmt::format("<item name='{4}'>{3}<type>{0}</type><group>{1}</group><layer>{1}</layer><xPos>{2}</xPos>"
                       "<yPos>-20</yPos><partWidth>4</partWidth><partHeight>4</partHeight><erase/></item>",
                       type, group, x, more, name);
}

Files configurationFiles() {
    constexpr std::string_view TOGGLE = "<toggle>true</toggle>";

    Files files;
    // A placeholder for each known property comes first, since installConfiguration() looks all of
    // them up with at(), which throws on a missing key.
    for (const ConfigurationFile& file : ConfigurationDocuments::PAIRS)
        files[std::string(file.property)] = "<none/>";
    files["itemConfiguration"] = SETTINGS;
    // Some columns are shared: HAIR and ACCH stand at HAIR_X, the five types of the groups TOP and
    // OUTFIT at TOP_X. A pixel there shows which of them covers the others.
    files["itemmapFemale"] =
        "<items>" + entry("FACE", "FACE", FACE_X) + entry("HAIR", "HAIR", HAIR_X) + entry("SHRT", "TOP", TOP_X) +
        entry("JCKT", "TOP", TOP_X) + entry("PANT", "BOTTOM", 8) + entry("SHOE", "SHOE", SHOE_X, WALK) +
        entry("AIR2", "BOARD", 8) + entry("ONEP", "OUTFIT", TOP_X, "<erase>TOP,BOTTOM</erase>") +
        entry("FULL", "OUTFIT", TOP_X, "<erase>TOP,BOTTOM,SHOE,HAIR,BOARD</erase>") + entry("FULT", "OUTFIT", TOP_X) +
        entry("ACCH", "HAT", HAIR_X, TOGGLE) + entry("EARR", "EARS", 8, TOGGLE) + entry("EYED", "HAT", 8) +
        entry("EFFT", "HAT", 8, CELEBRATE) + "</items>";
    files["motionGeneralFemale"] = GENERAL_MOTIONS;
    files["motionCustomTypeFemale"] = COSTUME_SETS;
    return files;
}

void installConfiguration(const Files& files) {
    ConfigurationDocuments documents;
    // A failed ASSERT leaves just this function, before install(), so the earlier configuration
    // stays in use and the calling test goes on.
    for (const ConfigurationFile& file : ConfigurationDocuments::PAIRS)
        ASSERT_TRUE(documents.add(file, files.at(std::string(file.property)))) << file.property;
    auto tables = ConfigurationTables::build(documents);
    ASSERT_TRUE(tables) << tables.error();
    RasterAvatarConfiguration::i().install(documents, *tables);
}

MotionList motions(std::string_view elements) {
    return readMotions(XmlDocument::parse(fmt::format("<motions>{}</motions>", elements)).value().root());
}

Bitmap sheet(std::initializer_list<std::uint32_t> cells) {
    Bitmap picture(CELL * static_cast<int>(cells.size()), CELL);
    int x = 0;
    for (const std::uint32_t color : cells) {
        // Sprite n begins at x = 4n: for {RED, GREEN} the picture is 8 x 4 and GREEN fills the
        // columns 4 to 7.
        picture.fillRect({x, 0, CELL, CELL}, color);
        x += CELL;
    }
    return picture;
}

std::shared_ptr<UserAsset> item(std::string_view name, std::string_view type, std::string_view gender) {
    auto record = std::make_shared<UserAsset>();
    record->asset->name = name;
    record->asset->type = type;
    record->asset->gender = gender;
    // The folder is "female" whatever `gender` says; the gender goes into the record alone.
    record->asset->pathUrl = fmt::format("/female/{}/{}.png", type, name);
    return record;
}

std::shared_ptr<User> girl(RecordList<UserAsset> worn) {
    auto user = std::make_shared<User>();
    user->id = "mia";
    user->gender = "female";
    user->avatar->userAssetsList = std::move(worn);
    return user;
}

std::string namesOf(const RecordList<UserAsset>& records) {
    std::string names;
    for (const auto& record : records)
        names += (names.empty() ? "" : " ") + record->asset->name.value();
    return names;
}

} // namespace vesko::tiny
