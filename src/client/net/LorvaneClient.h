#pragma once

#include "client/net/ClientEvent.h"
#include "client/net/MessageSource.h"
#include "client/net/SuppressedListeners.h"

#include <cstdint>
#include <set>

namespace vesko {

class MessageSocket;
struct Avatar;
struct SiteReferrer;

/// One connection to a login server or a game server. It is made with `std::make_shared`, connected once, and not used
/// again after it has closed. A request made while it is not connected is dropped without a word.
///
/// docs/protocol.md describes the wire; messages/ holds the incoming tables and the requests, a pair of files per
/// group.
class LorvaneClient final : public Object, public MessageSource {
public:
    LorvaneClient();
    ~LorvaneClient() override;

    /// Returns at once. ON_CONNECT, IO_ERROR or SECURITY_ERROR follows.
    void connect(std::string_view host, std::uint32_t port);
    bool isConnected() const;
    /// Raises no ON_CLOSE. A listener may call this.
    void close();
    /// Null before connect().
    const std::shared_ptr<MessageSocket>& connection() const { return _socket; }

    /// The session key of "log.st.ok", which goes into the digest of every later frame.
    const std::string& hashKey() const { return _hashKey; }
    void setHashKey(std::string key) { _hashKey = std::move(key); }

    /// Kept for callers; the connection never reads them.
    const OptionalText& getUsername() const { return _username; }
    void setUsername(OptionalText username) { _username = std::move(username); }
    const OptionalText& getPassword() const { return _password; }
    void setPassword(OptionalText password) { _password = std::move(password); }

    void send(std::string_view payload);
    /// Sends nothing for a payload that could not be written.
    void sendIfComplete(const OptionalText& payload);
    /// The frame that send() would write now.
    std::string assemble(std::string_view payload) const;
    /// The characters of the two texts by turns, for the length of the shorter.
    static std::string merge(std::string_view first, std::string_view second);

    /// Serves one received message. One that cannot be read as its row is dropped. One whose listener throws, or whose
    /// reading fails otherwise, is dropped too, and told to the app's faults.
    void onData(std::string_view text);

    void removeListeners(std::string_view tag, const Object* owner) override;
    /// Whatever their tags.
    void removeListenersOf(const Object* owner);
    /// Empties the list of every tag in the handler table. The listeners of the four local events stay.
    void removeAllListener();
    void clearListeners(const std::vector<std::string_view>& tags);
    /// Sets the tag's listeners aside, so that only those added from now on hear it.
    void suppressCurrentListeners(std::string_view tag);
    /// Brings back what was set aside, and drops the listeners added since.
    void restoreCurrentListeners(std::string_view tag);
    /// Sets the tag's listeners aside for as long as the result is kept: they come back once, when it ends.
    [[nodiscard]] SuppressedListeners suppressListeners(std::string_view tag) { return {*this, tag}; }
    /// Lets go of the tag's listeners whose owners have gone or dropped them, at once or, while a message is being
    /// served, once it has been.
    void prune(std::string_view tag);
    std::shared_ptr<ListenerList> getListenerList(std::string_view tag) const;
    void setListenerList(std::string_view tag, std::shared_ptr<ListenerList> list);
    void setCallbackArgs(std::string_view tag, std::optional<CallbackArgs> args);

    // The live tables, which feature clients share.
    HandlerMap& handlerMap() { return _handlerMap; }
    HandlerMap& getHandlerMap() { return _handlerMap; }
    ListenerTable& listenerListTable() { return _listenerListTable; }
    CallbackArgsMap& callBackArgsMap() { return _callBackArgsMap; }

    // Logging in, the server lists, and joining a game server.
    void requestLoginStart();
    void requestLoginUser(std::string_view un, std::string_view pw);
    void requestLoginUserCheck(std::string_view un, std::string_view pw);
    void requestLogOut();
    void requestServerList();
    void requestServerBuddyList();
    void requestJoinServer(std::string_view id, std::string_view sk);
    void requestJoinServerById(int in1, std::string_view sk);
    void requestServerShutdown();
    void requestServerStats();
    void requestGetProperty(std::string_view mid);
    void requestGetStats();
    void requestVersionCheck(std::string_view ne1);
    void requestUpdateTime(std::string_view ne1);
    void requestInvalidClientAction(std::string_view ne1);
    void requestEcho();
    void requestPolicyFileRequest();

    // Rooms, the players in them, and their looks.
    void requestJoinRoom(std::string_view roomName, std::string_view as1);
    void requestJoinRoomComplete(std::string_view roomName, std::string_view as1);
    void requestNotifyRoomJoinDone();
    void requestLeaveRoom();
    void requestListRoom();
    void requestGetUserListInRoom(std::string_view roomName);
    void requestMoveUser(int x, int y);
    void requestUserEmoticon(int emote);
    void requestUserUpdate(std::string_view ac);
    void requestUserStatusChanged(std::string_view status);
    void requestGetUser(std::string_view username);
    void requestGetUserInRoom(std::string_view username);
    void requestGetUserRoom(std::string_view an, std::string_view at);
    void requestLoadUserRoom(std::string_view username);
    void requestSaveUserRoom(const Entity& entity);
    void requestSaveUserRoomOptions(std::string_view dic);
    void requestSaveAvatar(const Avatar& avatar);
    void requestChangeEye(int eyeType);
    void requestChangeSkinTone(int skinTone);

    // Room chat, buddy chat, instant messages and mail.
    void requestRoomChat(std::string_view text);
    void requestChangeChatMode(std::string_view ne1);
    void requestSendChangeChatModeEmail();
    void requestSafeChatList();
    void requestBuddyChat(std::string_view username, std::string_view text);
    void requestIMStartChat(std::string_view irn, std::string_view irt, std::string_view iul);
    void requestIMJoinRoom(std::string_view iri);
    void requestIMInviteBuddy(std::string_view iri, std::string_view ul);
    void requestIMLeaveRoom(std::string_view iri);
    void requestIMChat(std::string_view iri, std::string_view fc, std::string_view fs, std::string_view iet,
                       std::string_view ff, std::string_view text);
    void requestIMChat1(std::string_view bu, std::string_view fc, std::string_view fs, std::string_view iet,
                        std::string_view ff, std::string_view text);
    void requestGetMessageList();
    void requestNewMessageCount();
    void requestMessageRead(std::string_view mid);
    void requestDeleteMessage(std::string_view mid);
    void requestDeleteAllMessage();
    void requestSendMessage(std::string_view bu, int met, std::string_view text);
    void requestSendMessageToAdmin(std::string_view text);
    void requestGetSystemMessage();
    void requestSaveSystemMessage(std::string_view text);

    // Buddies, buddy requests and the ignore list.
    void requestListBuddy();
    void requestRequestBuddy(std::string_view userName);
    void requestAcceptBuddy(std::string_view userName);
    void requestDenyBuddy(std::string_view userName);
    void requestRemoveBuddy(std::string_view userName);
    void requestIgnoreList();
    void requestAddIgnoreUser(std::string_view userName);
    void requestRemoveIgnoreUser(std::string_view userName);
    void requestInviteBuddy(std::string_view userName);
    void requestUserIdDetails(std::string_view userName);

    // Inventories, catalogues, purchases, stickers and balances.
    void requestGetUserInventory(std::string_view catalogName);
    void requestGetUserAssetList(std::string_view name);
    void requestGetUserCatalogList(std::string_view name);
    void requestGetUserAssetCatalog();
    void requestGetCatalog(std::string_view catalogName);
    void requestSaveCatalog(std::string_view an, std::string_view at);
    void requestBuyAsset(int assetId);
    void requestBuyFurniture(int assetId);
    void requestBuyCreature(int assetId);
    void requestUpgradeRoom(int assetId);
    void requestBuyRareAsset(int in1, int in2, int in3);
    void requestGetAsset(std::string_view name);
    void requestRemoveAsset(int userAssetId, std::string_view sourceCatalog);
    void requestMoveAsset(int userAssetId, std::string_view sourceCatalog, std::string_view targetCatalog);
    void requestMoveUserAsset(int userAssetId, std::string_view targetCatalog);
    void requestMarkUserAssetInventoryCode(int userAssetId, int inventoryCode);
    void requestCheckCreature();
    void requestGetNewStickerCount();
    void requestCheckFreeStickerStatus(std::string_view name);
    void requestGetFreeSticker(std::string_view name);
    void requestUserFundBalance();
    void requestGetUserFullBalance();

    // Sanctions, reports, word lists, and what the server asks to be shown.
    void requestTestSentence(std::string_view sentence);
    void requestAdminAddWordToDictionary(std::string_view word, std::string_view wordType, std::string_view extra);
    void requestAdminRemoveWordFromDictionary(std::string_view word, std::string_view wordType, std::string_view extra);
    void requestAdminDowngradeWordFromDictionary(std::string_view word);
    void requestAdminCommand(std::string_view command);
    void requestReportUser(std::string_view userName, std::string_view reportCase);
    void requestReportBug(std::string_view report);
    void requestIncidentReport(std::string_view game);

    // Mini games, multiplayer games and quests.
    void requestStartGame(std::string_view gameName);
    void requestUpdateGame(int level, int score, std::string_view gameId);
    void requestEndGame(int level, int score, std::string_view gameId);
    void requestGetHighScoreList(std::string_view gameName);
    void requestMultiplayerCreateGame(std::string_view gameName, std::string_view gameId);
    void requestMultiplayerJoinGameRoom(std::string_view gameName);
    void requestMultiplayerLeaveGameRoom(std::string_view gameName);
    void requestMultiplayerJoinGame(std::string_view gameName, std::string_view gameId);
    void requestMultiplayerJoinTeamGame(std::string_view gameName, std::string_view gameId, int in1);
    void requestMultiplayerStartGame();
    void requestMultiplayerLeaveGame();
    void requestMultiplayerGameCleanUp();
    void requestMultiplayerUpdateGame(std::string_view gameId, std::string_view ne1);
    void requestMultiplayerEndGame(std::string_view ad1);
    void requestSplashGame(const Entity& record);
    void requestStartQuest(std::string_view questName);
    void requestEndQuest(std::string_view questName);
    void requestRemoveQuest(std::string_view questName);
    void requestGetQuest();
    void requestGetQuestList();
    void requestGetUserQuest();
    void requestGetUserQuestData(std::string_view questName);
    void requestSaveUserQuestData(std::string_view questName, const TextBag& questData);
    void requestRarAveziVur();
    void requestRunMovie();

    // Registration, activation, passwords, preferences and invitations.
    void requestRegisterStart();
    void requestRegisterCheckUsername(std::string_view userName, std::string_view email);
    void requestRegisterCheckInviteeUsername(std::string_view userName);
    void requestRegisterUser(std::string_view userName, std::string_view passwordDigest, int month, int day, int year,
                             std::string_view language, std::string_view email, std::string_view gender,
                             std::string_view chatMode, std::string_view ad1, std::string_view ad2,
                             const Avatar& avatar, const SiteReferrer& referrer);
    void requestGetActivationCode();
    void requestActivationSendCode(std::string_view userName, std::string_view email);
    void requestSendActivationCodeStart();
    void requestSendActivationStart();
    void requestActivationUserCheck(std::string_view code);
    void requestActivateUser(std::string_view code, std::string_view chatMode);
    void requestSendPasswordReset(std::string_view userName, std::string_view email);
    void requestResetPassword(std::string_view code, std::string_view password);
    void requestChangePassword(std::string_view password, std::string_view newPassword);
    void requestSaveUserPreference(std::string_view an, std::string_view at);
    void requestGetUserPreference(std::string_view an, std::string_view at);
    void requestGetInviteFriendAsset();
    void requestInviteFriendCheck();
    void requestInviteFriends(std::string_view ad1, std::string_view ad2);
    void requestInviteFriendStatus();

private:
    void add(std::string_view tag, std::shared_ptr<const MessageListener> listener) override;
    void remove(std::string_view tag, const ListenerId& id) override;

    void initHandlerMap();
    void pruneLater();
    void fanOut(const wire::Row& row, void* const* values, bool withCallbackArgs);
    void raise(const wire::Incoming<>& event);
    void raise(const wire::Incoming<std::string>& event, std::string report);

    HandlerMap _handlerMap;
    std::shared_ptr<MessageSocket> _socket;
    ListenerTable _listenerListTable;
    OptionalText _username;
    OptionalText _password;
    ListenerTable _suppressedList;
    CallbackArgsMap _callBackArgsMap;
    std::int32_t _requestCount = 0;
    /// Messages being served, one inside another.
    int _walking = 0;
    std::set<std::string, std::less<>> _pruneLater;
    std::string _hashKey;
};

} // namespace vesko
