/*
 * Downloads a list of pictures and shows them in turn. After a delay the XML list is requested,
 * its items queue their pictures on the same named loader, and the completed batch is turned into
 * slides, kept in list order, with a row of dots. From then on `step` does all the moving, for the
 * arrows as well as for the timer that it sets anew each time.
 */
#include "module/landing/NewsPanel.h"

#include "common/LorvaneConfig.h"
#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/gpu/Image.h"
#include "platform/net/BatchLoader.h"
#include "shell/BuildPanel.h"
#include "widgets/PanelParts.h"

namespace vesko {

namespace {

constexpr double START_DELAY = 1;
/// For a list that names no usable duration.
constexpr double FALLBACK_DURATION = 5;
constexpr double SLIDE_INSET = 8;
constexpr Point DOT_ROW{225, 263};
constexpr double DOT_PITCH = 30;

BatchLoader& loader() {
    return BatchLoader::named("NEWS_LOADER");
}

Address newsFolder() {
    return Address(LorvaneConfig::i().FILE_SERVER).path("/mobile/zuzezozerurer/");
}

} // namespace

NewsPanel::NewsPanel() {
    buildPanel("NewsPanelMC", *this, {this, &NewsPanel::onArrow});
}

void NewsPanel::start() {
    frameClock().delayCall(this, START_DELAY, [this] { loadList(); });
}

void NewsPanel::loadList() {
    const auto list =
        loader().add(newsFolder().path("list.xml").query(LorvaneConfig::i().LOGIN_SESSION), LoadKind::Xml);
    list->whenDone(this, [this](const LoadItem& item) { onList(item); });
    loader().whenComplete(this, [this] { onAllLoaded(); });
    loader().start();
}

void NewsPanel::onList(const LoadItem& list) {
    if (!list.xml())
        return;
    const pugi::xml_node root = list.xml()->root();
    const double duration = toNumber(root.attribute("duration").value());
    // A negative, zero or NaN duration fails this comparison and gets the fallback, so the slides
    // never change without a pause.
    _duration = duration > 0 ? duration : FALLBACK_DURATION;
    for (const pugi::xml_node item : root.children("item")) {
        const Address address = newsFolder().path("pngs/").path(trimmed(item.text().get()));
        // The id is the number of pictures queued so far, so the first item gets "0" and the
        // second "1". It later names the slide.
        _downloads.push_back(loader().add(address, LoadKind::Picture, std::to_string(_downloads.size())));
    }
}

void NewsPanel::onAllLoaded() {
    // The member is emptied before the loop, so no download can be turned into a slide twice.
    for (const auto& download : std::exchange(_downloads, {})) {
        loader().take(download->id());
        if (!download->picture())
            continue;
        // The bitmap is moved into the texture, so the download's picture must not be used after
        // this.
        const auto picture = std::make_shared<Image>(Texture::fromBitmap(std::move(*download->picture())));
        picture->setName("slide" + download->id());
        picture->setPosition(SLIDE_INSET, SLIDE_INSET);
        // The two dots stay null until `addDots` fills them, which is why that has to run before
        // `step`, where they are dereferenced.
        _slides.push_back({picture, nullptr, nullptr});
    }
    addDots();
    step(1);
}

void NewsPanel::addDots() {
    const auto row = addNew<Sprite>();
    row->setName("dots");
    row->setPosition(DOT_ROW.x, DOT_ROW.y);
    const auto plain = DisplayConverter::generateTexture(*makeSymbol("DotDefault"));
    const auto highlighted = DisplayConverter::generateTexture(*makeSymbol("DotSelected"));

    // Centres the row on its own origin. With four slides the first dot's centre is at -30 * 3 / 2
    // = -45, and the others follow at -15, 15 and 45. The size becomes a double before the
    // subtraction, so an empty list gives -1 and not a huge unsigned number.
    Point place{-DOT_PITCH * (static_cast<double>(_slides.size()) - 1) / 2 - plain->width() / 2, -plain->height() / 2};
    for (Slide& slide : _slides) {
        slide.plainDot = row->addNew<Image>(plain);
        slide.plainDot->setPosition(place.x, place.y);
        slide.highlightedDot = row->addNew<Image>(highlighted);
        slide.highlightedDot->setName("currentDot");
        slide.highlightedDot->setPosition(place.x, place.y);
        place.x += DOT_PITCH;
    }
}

void NewsPanel::onArrow(Event& event) {
    step(pressedName(event) == "navigateLeft" ? -1 : 1);
}

void NewsPanel::step(int by) {
    // Cancelled first, so that an arrow press gives the new slide its full time.
    _rotation.cancel();
    const auto frame = childAs<Sprite>("behindFrame");
    // An arrow can be pressed before there are slides, and the remainder below would then divide
    // by zero.
    if (_slides.empty() || !frame)
        return;
    const int count = static_cast<int>(_slides.size());
    // Adding the count keeps the left side from going negative. With four slides, going back from
    // 0 gives (0 - 1 + 4) % 4 = 3, and the first step from -1 gives 4 % 4 = 0.
    _index = (_index + by + count) % count;

    for (int index = 0; index < count; ++index) {
        const Slide& slide = _slides[index];
        const bool current = index == _index;
        frame->removeChild(slide.picture);
        slide.plainDot->setAlpha(current ? 0 : 1);
        slide.highlightedDot->setAlpha(current ? 1 : 0);
    }
    frame->addChild(_slides[_index].picture);
    _rotation = frameClock().delayCall(this, _duration, [this] { step(1); });
}

} // namespace vesko
