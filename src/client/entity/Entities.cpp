// The one place where the readers and writers of the core records are compiled.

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
#include "client/entity/Word.h"

#include "client/entity/RecordCodec.h"

namespace vesko {

// Each line compiles the reader and writer of one kind, to match the extern template line in
// EntityFactory.h that keeps other files from compiling them again. A kind declared there but left
// out here would fail at link time. Only members whose definitions are visible at this point are
// emitted, so RecordCodec.h has to stay included above. The header of each kind is needed too,
// since make() and describe() work on the complete type. The order of these lines has no effect.
template struct Record<Asset>;
template struct Record<AssetLight>;
template struct Record<AssetTag>;
template struct Record<Avatar>;
template struct Record<BuddyInfo>;
template struct Record<Catalog>;
template struct Record<ChatDialog>;
template struct Record<GameEntity>;
// Map, which an event holds, has no line here: it derives from Entity directly and its members are
// defined in Map.cpp.
template struct Record<GameEvent>;
template struct Record<HighScore>;
template struct Record<IMRoom>;
template struct Record<IdCardInfo>;
template struct Record<IgnoreInfo>;
template struct Record<Message>;
template struct Record<MultiplayerGameScore>;
// Shares the tag "mgs" with MultiplayerGameScore. That causes no clash here, because each kind is
// its own instantiation; the shared tag matters in the factory's table, where one of the two wins.
template struct Record<MultiplayerGameSession>;
template struct Record<MultiplayerUser>;
template struct Record<PremiumMembership>;
template struct Record<Quest>;
template struct Record<Realm>;
template struct Record<Room>;
template struct Record<RoomJoinStatus>;
template struct Record<SafeChat>;
template struct Record<ServerBuddyInfo>;
template struct Record<ServerInfo>;
template struct Record<ServerInstance>;
template struct Record<ServerState>;
template struct Record<SimpleDate>;
template struct Record<SiteReferrer>;
template struct Record<SplashPlayer>;
template struct Record<SplashServerEvent>;
template struct Record<SystemMessage>;
template struct Record<Tag>;
template struct Record<User>;
template struct Record<UserAsset>;
template struct Record<UserAssetLight>;
template struct Record<UserAuxiliaryData>;
template struct Record<UserBan>;
template struct Record<UserCatalog>;
template struct Record<UserCatalogLight>;
template struct Record<UserCreature>;
template struct Record<UserMedal>;
template struct Record<UserQuest>;
template struct Record<UserReport>;
template struct Record<UserRoomSettings>;
// A new core kind needs a line in this list, an extern template line and a VESKO_RECORD_READERS
// line in EntityFactory.h, and a place in EntityFactory::initEntityMapping() if parse() is to find
// it.
template struct Record<Word>;

} // namespace vesko
