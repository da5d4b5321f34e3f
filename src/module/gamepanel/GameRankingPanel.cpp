/*
 * Builds a ten-row score dialog in stages, each begun by the end of the one before: a delay, the
 * making of the sprite, the server's answer, and only then the dialog on screen. close() is the
 * player's way out and tells listeners through `closed`; shutDown() is the owner's, and also drops
 * listeners still waiting on the client.
 */
#include "module/gamepanel/GameRankingPanel.h"

#include "client/entity/User.h"
#include "client/net/LorvaneClient.h"
#include "display/DisplayConverter.h"
#include "game/VeskoGameConfig.h"
#include "platform/core/FrameClock.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

constexpr double BUILD_DELAY = 1;
constexpr int ROWS = 10;
constexpr std::uint32_t OWN_COLOR = 0xEA2F73;
constexpr std::uint32_t OTHERS_COLOR = 0x15406D;

} // namespace

void GameRankingPanel::start() {
    VeskoEngine::i().showLoading(false);
    frameClock().delayCall(this, BUILD_DELAY, [this] { build(); });
}

void GameRankingPanel::build() {
    // The listener goes on before the sprite is asked for, so the event is caught even if the
    // build ends at once.
    addEventListener(EventType::SPRITE_GENERATED, this, &GameRankingPanel::requestScores);
    DisplayConverter::reCreateSprite("RankingPanelMC", true, this, {this, &GameRankingPanel::close});
}

void GameRankingPanel::requestScores() {
    const auto client = VeskoEngine::i().client();
    client->addListener(ClientEvent::GET_HIGH_SCORE_LIST_OK, this, &GameRankingPanel::onScores);
    client->requestGetHighScoreList(VeskoGameConfig::MARBECK);
}

void GameRankingPanel::onScores(const RecordList<HighScore>& scores) {
    // One answer fills the dialog; a later list does not reach it again.
    VeskoEngine::i().client()->removeListenersOf(this);

    RecordList<HighScore> best = scores;
    // The sort is stable, so equal scores keep the order in which they came.
    std::ranges::stable_sort(best, std::greater(), [](const auto& entry) { return entry->score; });
    // Cuts a longer list to ten and pads a shorter one with null: with 7 scores, rows 8 to 10 get
    // null and fillRow() writes dashes.
    best.resize(ROWS);
    for (int row = 1; row <= ROWS; ++row)
        fillRow(row, best[row - 1].get());

    VeskoEngine::i().showDialog(shared(this), false, true);
}

void GameRankingPanel::fillRow(int row, const HighScore* entry) {
    const auto field = [&](const char* column) { return childAs<TextField>(column + std::to_string(row)); };
    const auto name = field("nameTxt");
    const auto score = field("scoreTxt");
    if (!entry) {
        name->setText("-");
        score->setText("-");
        return;
    }

    name->setShrinksToFit(true);
    name->setText(entry->userId.value_or(""));
    score->setText(std::to_string(entry->score));

    const auto player = VeskoEngine::i().selfUser();
    const bool own = player && player->id == entry->userId;
    for (const auto& text : {field("rankTxt"), name, score})
        text->setColor(own ? OWN_COLOR : OTHERS_COLOR);
}

void GameRankingPanel::close() {
    VcSound::i().playEffect(VcSound::SfxClick);
    VeskoEngine::i().hideDialog(false);
    DisplayConverter::destroyPanel(this);
    closed.dispatch();
}

void GameRankingPanel::shutDown() {
    if (const auto client = VeskoEngine::i().client())
        client->removeListenersOf(this);
    VeskoEngine::i().removeDialog(this);
    DisplayConverter::destroyPanel(this);
    dispose();
}

} // namespace vesko
