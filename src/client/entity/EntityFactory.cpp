/*
 * Turns server XML into records, text bags and plain values. The constructor fills a table from
 * tag to reader function; parse() looks up the tag of a node's first child there and hands that
 * child to the reader it finds. The static readers work without the table, straight on the node
 * they are given. They differ in how they treat an absent node: some throw ReadError through
 * requirePresent(), others give an empty or absent result.
 */
#include "client/entity/EntityFactory.h"

#include "client/entity/Asset.h"
#include "client/entity/AssetLight.h"
#include "client/entity/AssetTag.h"
#include "client/entity/Avatar.h"
#include "client/entity/BuddyInfo.h"
#include "client/entity/Catalog.h"
#include "client/entity/ChatDialog.h"
#include "client/entity/GameEntity.h"
#include "client/entity/GameEvent.h"
#include "client/entity/HighScore.h"
#include "client/entity/IMRoom.h"
#include "client/entity/IdCardInfo.h"
#include "client/entity/IgnoreInfo.h"
#include "client/entity/Message.h"
#include "client/entity/MultiplayerGameScore.h"
#include "client/entity/MultiplayerGameSession.h"
#include "client/entity/MultiplayerUser.h"
#include "client/entity/PremiumMembership.h"
#include "client/entity/Quest.h"
#include "client/entity/Realm.h"
#include "client/entity/Room.h"
#include "client/entity/RoomJoinStatus.h"
#include "client/entity/SafeChat.h"
#include "client/entity/ServerBuddyInfo.h"
#include "client/entity/ServerInfo.h"
#include "client/entity/ServerInstance.h"
#include "client/entity/ServerState.h"
#include "client/entity/SimpleDate.h"
#include "client/entity/SiteReferrer.h"
#include "client/entity/SplashPlayer.h"
#include "client/entity/SplashServerEvent.h"
#include "client/entity/SystemMessage.h"
#include "client/entity/Tag.h"
#include "client/entity/User.h"
#include "client/entity/UserAsset.h"
#include "client/entity/UserAssetLight.h"
#include "client/entity/UserAuxiliaryData.h"
#include "client/entity/UserBan.h"
#include "client/entity/UserCatalog.h"
#include "client/entity/UserCatalogLight.h"
#include "client/entity/UserCreature.h"
#include "client/entity/UserMedal.h"
#include "client/entity/UserQuest.h"
#include "client/entity/UserReport.h"
#include "client/entity/UserRoomSettings.h"
#include "client/entity/WireValues.h"
#include "client/entity/Word.h"
#include "platform/core/Number.h"
#include "platform/core/Services.h"

#include <pugixml.hpp>

namespace vesko {
namespace {

// An empty pugixml node can be walked without an error and just yields more empty nodes. Without
// this check, an absent element would pass for an empty one: parseString() would return "" for
// both.
void requirePresent(const pugi::xml_node& node) {
    if (!node)
        throw ReadError("an element is missing");
}

} // namespace

EntityFactory::EntityFactory() {
    // During construction a virtual call cannot reach an override in a derived class, and the
    // qualified name makes that plain.
    EntityFactory::initEntityMapping();
}

EntityFactory& EntityFactory::getInstance() {
    return instance<EntityFactory>();
}

// Assigns a whole new table, so a repeated call leaves nothing of the old one. Kinds go in from
// left to right and a later one replaces an earlier one: "mgs" first leads to
// MultiplayerGameScore, then to MultiplayerGameSession. The kind that loses its tag can still be
// read through its own typed reader, such as parseMultiplayerGameScore().
void EntityFactory::initEntityMapping() {
    // The order matters for "mgs", "hsc" and "ast", which name two kinds each.
    _parserMapping =
        registryOf<MultiplayerGameScore, UserAuxiliaryData, Tag, AssetTag, SiteReferrer, SafeChat, Quest, UserQuest,
                   ChatDialog, UserReport, UserBan, ServerBuddyInfo, GameEvent, UserMedal, Realm, Word, HighScore,
                   ServerInfo, SplashServerEvent, SplashPlayer, ServerState, PremiumMembership, User, UserCreature,
                   MultiplayerGameSession, GameEntity, MultiplayerUser, Avatar, IdCardInfo, UserCatalog, UserAsset,
                   Catalog, Asset, Room, IMRoom, UserRoomSettings, BuddyInfo, SystemMessage, Message, UserCatalogLight,
                   SimpleDate, UserAssetLight, AssetLight, IgnoreInfo, RoomJoinStatus, ServerInstance>();
}

std::shared_ptr<Entity> EntityFactory::parse(const pugi::xml_node& node) const {
    // The node passed in is the wrapper, not the record itself; children after the first are
    // ignored.
    const pugi::xml_node element = node.first_child();
    const auto entry = _parserMapping.find(wire::tagOf(element));
    if (entry == _parserMapping.end())
        throw ReadError("no record has this tag");
    return entry->second(element);
}

// Keeps document order, with one entry per matching child. For the name "usr", a child holding the
// text ann gives "ann" and a child that begins with an element gives none.
TextList EntityFactory::parseListString(const pugi::xml_node& node, std::string_view name) {
    requirePresent(node);
    TextList texts;
    for (const pugi::xml_node& child : wire::childrenNamed(node, name)) {
        const pugi::xml_node content = child.first_child();
        // A matching child with no content fails the whole list; it is not skipped or read as
        // empty text.
        requirePresent(content);
        texts.push_back(wire::isText(content) ? OptionalText(content.value()) : std::nullopt);
    }
    return texts;
}

std::shared_ptr<Map> EntityFactory::parseMap(const pugi::xml_node& node) {
    return Map::read(node);
}

// Keys are the child tags, and a repeated tag overwrites, so the last one stays: children a=1, a=2
// and an empty b give a="2" and b="". The bag is one level deep, as a child that begins with an
// element is stored as the text "null".
TextBag EntityFactory::parseObject(const pugi::xml_node& node) {
    TextBag bag;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            bag[std::string(wire::tagOf(child))] = parseString(child);
    }
    return bag;
}

std::optional<std::vector<TextBag>> EntityFactory::parseListMap(const pugi::xml_node& node) {
    // None means that the node is absent; a node that is there but has no "map" children gives an
    // empty list.
    if (!node)
        return std::nullopt;
    std::vector<TextBag> bags;
    for (const pugi::xml_node& child : wire::childrenNamed(node, Map::TAG))
        bags.push_back(parseObject(child));
    return bags;
}

pugi::xml_node EntityFactory::findNode(const pugi::xml_node& node, std::string_view name) {
    // Only the parent is checked here, not the outcome of the search.
    requirePresent(node);
    return wire::findChildNode(node, name);
}

// Looks at the first child alone, so text that follows a comment or an element is not seen.
std::string EntityFactory::parseString(const pugi::xml_node& node) {
    requirePresent(node);
    const pugi::xml_node content = node.first_child();
    if (!content)
        return {};
    // This is the literal text "null", so the caller cannot tell it from an element that really
    // contains that word.
    return wire::isText(content) ? content.value() : std::string(wire::ABSENT_TEXT);
}

// An absent node throws in parseString(), while an empty element hands the empty text on to the
// conversion.
int EntityFactory::parseInt(const pugi::xml_node& node) {
    return getInt(parseString(node));
}

// An absent node throws, but one without leading text counts as 0.
double EntityFactory::parseNumber(const pugi::xml_node& node) {
    requirePresent(node);
    const pugi::xml_node content = node.first_child();
    return wire::isText(content) ? toNumber(content.value()) : 0;
}

double EntityFactory::parseDouble(const pugi::xml_node& node) {
    return parseNumber(node);
}

// Unlike parseString(), this does not insist on the node being present and can give none.
OptionalText EntityFactory::getBodyText(const pugi::xml_node& node) {
    return wire::getBodyText(node);
}

// Refuses only an absent value; the empty text is passed through.
std::string EntityFactory::getString(const OptionalText& value) {
    if (!value)
        throw ReadError("a value is missing");
    return *value;
}

// An absent value counts as 0 here, where getString() would throw.
int EntityFactory::getInt(const OptionalText& value) {
    return value ? toInt(*value) : 0;
}

} // namespace vesko
