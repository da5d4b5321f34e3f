/*
 * Fills a lobby row once both its party and its text fields are there. Either can come first:
 * setting the party and the end of building both run the same fill, which does nothing until the
 * other half exists. The join button sends the party held at that moment.
 */
#include "module/fashionshow/ui/FashionShowEntry.h"

#include "client/party/Party.h"
#include "common/EventType.h"
#include "common/MobileTracer.h"
#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"

namespace vesko {

FashionShowEntry::FashionShowEntry() {
    // Listens before the build starts, so that an announcement made during it isn't missed.
    addEventListener(EventType::SPRITE_GENERATED, this, &FashionShowEntry::onBuilt);
    buildPanel("FashionShowEntryMc", *this, {this, &FashionShowEntry::onButton});
}

void FashionShowEntry::setParty(std::shared_ptr<Party> party) {
    _party = std::move(party);
    showParty();
}

void FashionShowEntry::onBuilt() {
    if (const auto name = childAs<TextField>("username")) {
        name->setHAlign(HAlign::Left);
        name->setShrinksToFit(true);
    }
    showParty();
}

void FashionShowEntry::showParty() {
    const auto name = childAs<TextField>("username");
    const auto count = childAs<TextField>("numberOfUsers");
    if (!_party || !name || !count)
        return;
    // A party without a host, or a host without an id, leaves the name blank; 3 of 8 places taken
    // reads "3/8".
    name->setText(_party->host ? _party->host->id.value_or("") : "");
    count->setText(std::to_string(_party->occupied) + "/" + std::to_string(_party->maximum));
}

void FashionShowEntry::onButton(Event& event) {
    const auto* button = event.currentTargetAs<DisplayObject>();
    if (button && button->name() == "joinButton")
        dispatchEvent(EventType::FSS_JOIN_SHOW, {_party});
}

void FashionShowEntry::dispose() {
    if (const auto join = childByName("joinButton"))
        join->removeEventListeners();
    else
        MobileTracer::log("FashionShowEntry can't find joinButton");
    Sprite::dispose();
}

} // namespace vesko
