#pragma once

#include "client/entity/Map.h"
#include "client/entity/Record.h"

#include <map>

/// Gives a reader class its parseKind() and parseListKind().
#define VESKO_RECORD_READERS(Kind)                                                                                     \
    static std::shared_ptr<Kind> parse##Kind(const pugi::xml_node& node) {                                             \
        return Record<Kind>::read(node);                                                                               \
    }                                                                                                                  \
    static RecordList<Kind> parseList##Kind(const pugi::xml_node& wrapper) {                                           \
        return Record<Kind>::readList(wrapper);                                                                        \
    }

namespace vesko {

// The core records, which Entities.cpp compiles.
extern template struct Record<struct Asset>;
extern template struct Record<struct AssetLight>;
extern template struct Record<struct AssetTag>;
extern template struct Record<struct Avatar>;
extern template struct Record<struct BuddyInfo>;
extern template struct Record<struct Catalog>;
extern template struct Record<struct ChatDialog>;
extern template struct Record<struct GameEntity>;
extern template struct Record<struct GameEvent>;
extern template struct Record<struct HighScore>;
extern template struct Record<struct IMRoom>;
extern template struct Record<struct IdCardInfo>;
extern template struct Record<struct IgnoreInfo>;
extern template struct Record<struct Message>;
extern template struct Record<struct MultiplayerGameScore>;
extern template struct Record<struct MultiplayerGameSession>;
extern template struct Record<struct MultiplayerUser>;
extern template struct Record<struct PremiumMembership>;
extern template struct Record<struct Quest>;
extern template struct Record<struct Realm>;
extern template struct Record<struct Room>;
extern template struct Record<struct RoomJoinStatus>;
extern template struct Record<struct SafeChat>;
extern template struct Record<struct ServerBuddyInfo>;
extern template struct Record<struct ServerInfo>;
extern template struct Record<struct ServerInstance>;
extern template struct Record<struct ServerState>;
extern template struct Record<struct SimpleDate>;
extern template struct Record<struct SiteReferrer>;
extern template struct Record<struct SplashPlayer>;
extern template struct Record<struct SplashServerEvent>;
extern template struct Record<struct SystemMessage>;
extern template struct Record<struct Tag>;
extern template struct Record<struct User>;
extern template struct Record<struct UserAsset>;
extern template struct Record<struct UserAssetLight>;
extern template struct Record<struct UserAuxiliaryData>;
extern template struct Record<struct UserBan>;
extern template struct Record<struct UserCatalog>;
extern template struct Record<struct UserCatalogLight>;
extern template struct Record<struct UserCreature>;
extern template struct Record<struct UserMedal>;
extern template struct Record<struct UserQuest>;
extern template struct Record<struct UserReport>;
extern template struct Record<struct UserRoomSettings>;
extern template struct Record<struct Word>;

/// Reads records and plain values out of server XML. An empty pugi::xml_node stands for an absent element.
/// A read that cannot be done throws ReadError. Each feature's converter derives from this class.
class EntityFactory {
public:
    EntityFactory();
    virtual ~EntityFactory() = default;

    static EntityFactory& getInstance();

    /// Builds the table from tag to record kind afresh.
    virtual void initEntityMapping();

    /// The record that is the node's first child, of the core kind registered last for that child's tag.
    std::shared_ptr<Entity> parse(const pugi::xml_node& node) const;

    VESKO_RECORD_READERS(Asset)
    VESKO_RECORD_READERS(AssetLight)
    VESKO_RECORD_READERS(AssetTag)
    VESKO_RECORD_READERS(Avatar)
    VESKO_RECORD_READERS(BuddyInfo)
    VESKO_RECORD_READERS(Catalog)
    VESKO_RECORD_READERS(ChatDialog)
    VESKO_RECORD_READERS(GameEntity)
    VESKO_RECORD_READERS(GameEvent)
    VESKO_RECORD_READERS(HighScore)
    VESKO_RECORD_READERS(IMRoom)
    VESKO_RECORD_READERS(IdCardInfo)
    VESKO_RECORD_READERS(IgnoreInfo)
    VESKO_RECORD_READERS(Message)
    VESKO_RECORD_READERS(MultiplayerGameScore)
    VESKO_RECORD_READERS(MultiplayerGameSession)
    VESKO_RECORD_READERS(MultiplayerUser)
    VESKO_RECORD_READERS(PremiumMembership)
    VESKO_RECORD_READERS(Quest)
    VESKO_RECORD_READERS(Realm)
    VESKO_RECORD_READERS(Room)
    VESKO_RECORD_READERS(RoomJoinStatus)
    VESKO_RECORD_READERS(SafeChat)
    VESKO_RECORD_READERS(ServerBuddyInfo)
    VESKO_RECORD_READERS(ServerInfo)
    VESKO_RECORD_READERS(ServerInstance)
    VESKO_RECORD_READERS(ServerState)
    VESKO_RECORD_READERS(SimpleDate)
    VESKO_RECORD_READERS(SiteReferrer)
    VESKO_RECORD_READERS(SplashPlayer)
    VESKO_RECORD_READERS(SplashServerEvent)
    VESKO_RECORD_READERS(SystemMessage)
    VESKO_RECORD_READERS(Tag)
    VESKO_RECORD_READERS(User)
    VESKO_RECORD_READERS(UserAsset)
    VESKO_RECORD_READERS(UserAssetLight)
    VESKO_RECORD_READERS(UserAuxiliaryData)
    VESKO_RECORD_READERS(UserBan)
    VESKO_RECORD_READERS(UserCatalog)
    VESKO_RECORD_READERS(UserCatalogLight)
    VESKO_RECORD_READERS(UserCreature)
    VESKO_RECORD_READERS(UserMedal)
    VESKO_RECORD_READERS(UserQuest)
    VESKO_RECORD_READERS(UserReport)
    VESKO_RECORD_READERS(UserRoomSettings)
    VESKO_RECORD_READERS(Word)

    /// The text of each child of that name: none where the child begins with an element. An empty child fails.
    static TextList parseListString(const pugi::xml_node& node, std::string_view name);
    /// None unless the node is an element named "map".
    static std::shared_ptr<Map> parseMap(const pugi::xml_node& node);
    /// One entry per child element, whatever the node is called; empty for an absent node.
    static TextBag parseObject(const pugi::xml_node& node);
    /// One bag per child named "map"; none for an absent node.
    static std::optional<std::vector<TextBag>> parseListMap(const pugi::xml_node& node);

    /// The first child of that name, of a node that must be present.
    static pugi::xml_node findNode(const pugi::xml_node& node, std::string_view name);

    /// The text of the node's first child: empty without one, "null" when it is an element.
    static std::string parseString(const pugi::xml_node& node);
    static int parseInt(const pugi::xml_node& node);
    /// 0 unless the node begins with text.
    static double parseNumber(const pugi::xml_node& node);
    static double parseDouble(const pugi::xml_node& node);

    /// The first child that is text, wherever it stands.
    static OptionalText getBodyText(const pugi::xml_node& node);

    static std::string getString(const OptionalText& value);
    static int getInt(const OptionalText& value);

protected:
    using Reader = std::shared_ptr<Entity> (*)(const pugi::xml_node&);
    using Registry = std::map<std::string_view, Reader>;

    /// A table of these kinds. Of two kinds with one tag, the later one stays.
    template <class... Kinds>
    static Registry registryOf() {
        Registry registry;
        (registry.insert_or_assign(Kinds::TAG, &Kinds::readEntity), ...);
        return registry;
    }

private:
    Registry _parserMapping;
};

} // namespace vesko
