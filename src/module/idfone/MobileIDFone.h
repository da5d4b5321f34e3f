#pragma once

#include "client/entity/Record.h"
#include "shell/IIDFone.h"
#include "widgets/AnswerWait.h"

#include <array>

namespace vesko {

class LorvaneClient;
class UserVars;
struct BuddyInfo;
struct PreviewPicture;

/// A player's profile card, which slides down over the room when an avatar is tapped. The player's own card shows the
/// balances; another player's offers to invite, ignore and report, unless that player is a buddy already. The room
/// stays active meanwhile, so a tap on another avatar refills the card.
///
/// The engine keeps the one phone: the cards are built at the first opening and reused ever after.
class MobileIDFone final : public IIDFone {
public:
    static constexpr std::array<std::string_view, 3> REPORT_CASE{"BAD_WORD_OR_USERNAME", "ANNOYING_BOTHERSOME",
                                                                 "ASKING_PERSONAL_INFO"};
    /// Design units: out of sight above the stage, and shown at its top.
    static constexpr double HIDDEN_Y = 0;
    static constexpr double SHOWN_Y = 150;

    MobileIDFone();
    ~MobileIDFone() override;

    void setUser(std::shared_ptr<User> user) override { mUser = std::move(user); }
    const std::shared_ptr<User>& user() const { return mUser; }

    void start() override;
    void onHideIDFone(double seconds = 0.3) override;
    void cancelOpening() override;
    void resetAllIDFone();
    /// Ends one showing. The cards stay, out of sight, for the next one.
    void shutDown() override;

private:
    void build();
    void continueOpening();
    void onBuddyList(const RecordList<BuddyInfo>& buddies);
    void fill();
    void show();
    void onFundUpdate();
    void onPortrait(const PreviewPicture& picture);

    void onButton(Event& event);
    /// Built anew and shown a moment later, for the player on the card when the button was pressed.
    void openPanel(std::shared_ptr<Sprite>& slot, std::string_view symbol, const std::string& username);
    void openReportConfirmation();
    /// The panel that holds the pressed button; null for the cards.
    std::shared_ptr<Sprite> panelOf(const DisplayObject* button) const;
    void closePanel(const std::shared_ptr<Sprite>& panel);
    void closePanels();

    std::shared_ptr<User> mUser;
    /// The player whose card was filled last: every action of the card is for this one.
    std::shared_ptr<User> mCardUser;
    std::shared_ptr<Sprite> mMyIdfone;
    std::shared_ptr<Sprite> mOtherIdfone;
    std::shared_ptr<Sprite> mCurTarget;
    std::shared_ptr<Sprite> mReport;
    /// Whom the reason panel is about.
    std::string mReported;
    std::shared_ptr<Sprite> mConfirmInvite;
    std::shared_ptr<Sprite> mConfirmIgnore;
    std::shared_ptr<Sprite> mConfirmReport;
    std::shared_ptr<UserVars> mUserVar;
    /// The connection that the balance holder was started on.
    Weak<LorvaneClient> mFundConnection;
    RecordList<BuddyInfo> mBuddyList;

    Scope mOpening{this};
    Scope mPanels{this};
    Scope mSlide{this};
    AnswerWait mAnswer{this, [this] { cancelOpening(); }};
};

} // namespace vesko
