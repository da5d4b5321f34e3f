/*
 * Keeps one container of rows and rebuilds its contents for each new list of parties. A row's join
 * event is stopped at this panel, which notes the party, sends the same event from itself and
 * closes the dialog. The close and host buttons share one handler that tells them apart by name.
 */
#include "module/fashionshow/ui/FashionShowPanel.h"

#include "client/party/Party.h"
#include "common/EventType.h"
#include "module/fashionshow/ui/FashionShowEntry.h"
#include "platform/core/Geometry.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"

#include <utility>

namespace vesko {

namespace {

constexpr Point ROWS_AT{20, 48};
constexpr double ROW_STEP = 65;

} // namespace

FashionShowPanel::FashionShowPanel() {
    buildPanel("FashionShowPanelMC", *this, {this, &FashionShowPanel::onButton});
}

void FashionShowPanel::setFashionShowList(std::vector<std::shared_ptr<Party>> parties) {
    if (!_rowContainer) {
        _rowContainer = std::make_shared<Sprite>();
        _rowContainer->setName("rows");
        addChild(_rowContainer);
    }
    _rowContainer->setPosition(ROWS_AT.x, ROWS_AT.y);
    _parties = std::move(parties);

    // The old rows leave the member before the loop touches them, and lose their listeners before
    // they are removed.
    for (const auto& row : std::exchange(_rows, {})) {
        row->removeEventListeners();
        row->removeFromParent(true);
    }

    // Six parties give four rows, at y 0, 65, 130 and 195 within the container; an empty list
    // leaves it without rows.
    const int count = std::min(static_cast<int>(_parties.size()), MAX_ROWS);
    for (int index = 0; index < count; ++index) {
        auto row = std::make_shared<FashionShowEntry>();
        row->addEventListener(EventType::FSS_JOIN_SHOW, this, &FashionShowPanel::onJoin);
        row->setName("row" + std::to_string(index));
        row->setParty(_parties[index]);
        row->setPosition(0, ROW_STEP * index);
        _rowContainer->addChild(row);
        _rows.push_back(std::move(row));
    }
}

void FashionShowPanel::onButton(Event& event) {
    const auto* button = event.currentTargetAs<DisplayObject>();
    if (!button)
        return;
    VcSound::i().playEffect(VcSound::SfxClick);
    if (button->name() == "closeButton") {
        VeskoEngine::i().hideDialog(false);
        dispatchEvent(EventType::LOBBY_PANEL_CLOSE);
    } else if (button->name() == "hostFashionShow") {
        dispatchEvent(EventType::HOST_FASHION_SHOW);
        leave();
    }
}

void FashionShowPanel::onJoin(Event& event) {
    const auto* data = event.data<JoinShowData>();
    if (!data)
        return;
    VcSound::i().playEffect(VcSound::SfxClick);
    // Stored before the event goes out, so that a listener can already read it from
    // currentParty().
    _currentParty = data->party;
    // Stops the row's own event, so that nobody above hears of the join twice.
    event.stopImmediatePropagation();
    dispatchEvent(EventType::FSS_JOIN_SHOW, {_currentParty});
    leave();
}

void FashionShowPanel::leave() {
    VeskoEngine::i().hideDialog(false);
    VeskoEngine::i().showLoading(false);
}

} // namespace vesko
