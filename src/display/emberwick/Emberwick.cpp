/*
 * Makes a named set of GPU clips, images and buttons from vector sources, or loads clips and
 * images made earlier. To build, sources are added and `generateGpuAssets` rasterises them, packs
 * the atlas and wraps the textures; `saveToCache` can then write the pages and a master file that
 * describes them. `loadFromCache` takes the way back: the master, then its pages, then the assets
 * that draw on them. Both ways fill the tables that the getters read, and a load reports its end
 * through `loadComplete` or `loadFailed`.
 */
#include "display/emberwick/Emberwick.h"

#include "display/AssetRegistry.h"
#include "display/XmlOutput.h"
#include "display/emberwick/AtlasError.h"
#include "display/emberwick/BitmapCreator.h"
#include "platform/bitmap/Png.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/io/Files.h"
#include "platform/io/Xml.h"

#include <fmt/format.h>

namespace vesko {
namespace {

constexpr std::size_t EXTENSION_LENGTH = 4;

template <class Table, class Entry>
void addSource(Table& table, const std::string& name, Entry entry) {
    // `emplace` leaves an existing entry as it was, so the first source keeps the name. The check
    // covers one table and does not compare names across kinds.
    if (!table.emplace(name, std::move(entry)).second) {
        throw AtlasError("An object with that name already exists - " + name);
    }
}

template <class Table>
typename Table::mapped_type lookUp(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

// A clip is created from its first texture, so the first call makes it and later ones add to it.
// The constructor takes no duration, so frame 0 gets its own afterwards.
void appendFrame(std::shared_ptr<AnimatedClip>& clip, std::shared_ptr<Texture> texture, double duration, double fps) {
    if (clip) {
        clip->addFrame(std::move(texture), duration);
    } else {
        clip = std::make_shared<AnimatedClip>(std::move(texture), fps);
        clip->setFrameDuration(0, duration);
    }
}

pugi::xml_node describe(pugi::xml_node assets, const char* kind, const std::string& name, const DisplayObject& object) {
    const pugi::xml_node element = assets.append_child(kind);
    addAttribute(element, "name", name);
    addAttribute(element, "pivotX", object.pivotX());
    addAttribute(element, "pivotY", object.pivotY());
    return element;
}

void readPivot(pugi::xml_node element, DisplayObject& object) {
    object.setPivot(toInt(element.attribute("pivotX").value()), toInt(element.attribute("pivotY").value()));
}

// False for NaN and infinity too, so neither gets into a clip's timing.
bool isPositive(double value) {
    return std::isfinite(value) && value > 0;
}

/// Null when the description is damaged.
std::shared_ptr<AnimatedClip> readClip(pugi::xml_node element, const MultiAtlas& pages) {
    const double fps = toNumber(element.attribute("fps").value());
    std::shared_ptr<AnimatedClip> clip;
    for (const pugi::xml_node frame : element.children("frame")) {
        std::shared_ptr<Texture> texture = pages.getTexture(frame.attribute("name").value());
        const double duration = toNumber(frame.attribute("duration").value());
        // One bad frame gives up the whole clip, and with it the load, since `readAssets` fails on
        // null. An element without frames ends as null too.
        if (!texture || !isPositive(fps) || !isPositive(duration)) {
            return nullptr;
        }
        appendFrame(clip, std::move(texture), duration, fps);
    }
    if (clip) {
        readPivot(element, *clip);
    }
    return clip;
}

} // namespace

// `Fire ball_0.png` becomes `PFire_ball_0`, and `lamp.v2.xml` becomes `Xlamp_v2`. The name must
// end in a four-character extension, dot included, as that many are cut off unseen.
std::string Emberwick::registryEntryOf(std::string_view fileName) {
    const std::string_view stem = fileName.substr(0, fileName.size() - EXTENSION_LENGTH);
    return (fileName.ends_with(".png") ? "P" : "X") + replaceAll(replaceAll(stem, " ", "_"), ".", "_");
}

Folder Emberwick::defaultFolder() {
    return files().cache().sub(defaultStorageDirectory);
}

void Emberwick::addMovieClip(const std::string& name, std::shared_ptr<vg::Clip> clip, double fps, double scale) {
    addSource(_vectorClips, name, VectorClipEntry{std::move(clip), fps, scale});
}

void Emberwick::addButton(const std::string& name, std::shared_ptr<vg::Button> button, double scale) {
    addSource(_vectorButtons, name, VectorButtonEntry{std::move(button), scale});
}

void Emberwick::addDisplayObject(const std::string& name, std::shared_ptr<vg::DisplayObject> object, double scale) {
    addSource(_vectorObjects, name, VectorObjectEntry{std::move(object), scale});
}

std::shared_ptr<AnimatedClip> Emberwick::getMovieClip(std::string_view name) const {
    return lookUp(_gpuClips, name);
}

std::shared_ptr<Image> Emberwick::getImage(std::string_view name) const {
    return lookUp(_gpuImages, name);
}

std::shared_ptr<Button> Emberwick::getButton(std::string_view name) const {
    return lookUp(_gpuButtons, name);
}

// The order is fixed: the sources put their items into the new collection, packing gives the items
// their textures, and only then can GPU objects be made from them. An `AtlasError` passes on to
// the caller.
void Emberwick::generateGpuAssets(vg::Quality quality) {
    _collection = std::make_shared<TextureAtlasCollection>();
    rasterizeSources(quality);
    _collection->generateAtlas(generateMipMaps, bitmapPadding);
    makeGpuObjects();
}

void Emberwick::rasterizeSources(vg::Quality quality) {
    for (auto& [name, entry] : _vectorClips) {
        // The entry and the collection share these items, so `makeGpuObjects` finds the packed
        // textures through the entry.
        entry.frames = BitmapCreator::convertClipToBitmaps(name, *entry.clip, entry.fps, entry.scale, quality);
        for (const auto& frame : entry.frames) {
            _collection->addItem(frame);
        }
    }
    for (auto& [name, entry] : _vectorObjects) {
        entry.frame = BitmapCreator::convertDisplayObjectToBitmap(name, *entry.object, entry.scale, quality);
        _collection->addItem(entry.frame);
    }
    for (auto& [name, entry] : _vectorButtons) {
        const AtlasItems states = BitmapCreator::convertButtonToBitmaps(name, *entry.button, entry.scale, quality);
        entry.upFrame = states.front();
        entry.downFrame = states.back();
        _collection->addItem(entry.upFrame);
        _collection->addItem(entry.downFrame);
    }
}

void Emberwick::makeGpuObjects() {
    for (const auto& [name, entry] : _vectorClips) {
        std::shared_ptr<AnimatedClip> clip;
        for (const auto& frame : entry.frames) {
            appendFrame(clip, frame->texture, *frame->duration, entry.fps);
        }
        // The first frame's origin serves for all, as they were drawn against one rectangle: if
        // that starts at x -10, the pivot is at 10.
        clip->setPivot(entry.frames.front()->origin.x, entry.frames.front()->origin.y);
        _gpuClips[name] = std::move(clip);
    }
    for (const auto& [name, entry] : _vectorObjects) {
        _gpuImages[name] = std::make_shared<Image>(entry.frame->texture);
        _gpuImages[name]->setPivot(entry.frame->origin.x, entry.frame->origin.y);
    }
    for (const auto& [name, entry] : _vectorButtons) {
        _gpuButtons[name] = std::make_shared<Button>(entry.upFrame->texture, "", entry.downFrame->texture);
        _gpuButtons[name]->setPivot(entry.upFrame->origin.x, entry.upFrame->origin.y);
    }
}

// The master is written last, after all the pages it lists. A set `fire` with two pages leaves
// `fire_0.png`, `fire_0.xml`, `fire_1.png`, `fire_1.xml` and `fire.xml`. Without a collection, as
// after a load, the result is false and no file is touched.
bool Emberwick::saveToCache(const Folder& folder) const {
    // An old master must not be left to describe new pages, should the save stop half way.
    if (!_collection || !folder.remove(_name + ".xml")) {
        return false;
    }
    const XmlDocument master = XmlDocument::empty();
    pugi::xml_node root = master.node().append_child("TextureAtlasCollection");
    describeAssets(root.append_child("assets"));
    pugi::xml_node atlases = root.append_child("atlases");

    int index = 0;
    for (const TextureNode& page : _collection->textureNodes()) {
        const std::string stem = fmt::format("{}_{}", _name, index++);
        const std::string pictureName = stem + ".png";
        const std::string mapName = stem + ".xml";
        if (!folder.write(pictureName, encodePng(page.bitmap())) || !folder.write(mapName, page.map(pictureName))) {
            return false;
        }
        const pugi::xml_node map = atlases.append_child("map");
        addAttribute(map, "name", mapName);
        addAttribute(map, "image", pictureName);
    }
    return folder.write(_name + ".xml", toIndentedXml(root));
}

void Emberwick::describeAssets(pugi::xml_node assets) const {
    for (const auto& [name, image] : _gpuImages) {
        describe(assets, "Image", name, *image);
    }
    for (const auto& [name, entry] : _vectorClips) {
        const std::shared_ptr<AnimatedClip> clip = getMovieClip(name);
        if (!clip) {
            continue;
        }
        pugi::xml_node element = describe(assets, "MovieClip", name, *clip);
        addAttribute(element, "fps", entry.fps);
        // Names and durations come from the atlas items, so a merged run of frames is written
        // once, with its summed duration.
        for (const auto& item : entry.frames) {
            const pugi::xml_node frame = element.append_child("frame");
            addAttribute(frame, "name", item->name);
            addAttribute(frame, "duration", *item->duration);
        }
    }
}

void Emberwick::loadFromCache(const Folder& folder) {
    // Keeps the set alive to the end of the call, as a listener may let go of the last reference.
    const auto self = shared(this);
    const std::string masterName = _name + ".xml";
    _collection.reset();
    if (const auto embedded = EmbeddedEmberWick.find(registryEntryOf(masterName))) {
        // An embedded master settles the outcome before the call returns: if it or its pages are
        // damaged, the load fails without a look into the folder.
        endLoad(readMaster(*embedded) && loadEmbeddedPages() && readAssets());
        return;
    }
    // Kept because each page's map is read from it later, when the picture has arrived.
    _folder = folder;
    if (!readMaster(folder.read(masterName).value_or("")) || !startPageLoaders()) {
        endLoad(false);
    }
}

bool Emberwick::readMaster(std::string_view text) {
    _master = XmlDocument::parse(text);
    // At least one page must be listed; with none, nothing would arrive to bring the count in
    // `onPageLoaded` to 0.
    return _master && _master->root().child("atlases").child("map");
}

bool Emberwick::loadEmbeddedPages() {
    for (const pugi::xml_node map : _master->root().child("atlases").children("map")) {
        const std::string pictureEntry = registryEntryOf(map.attribute("image").value());
        const std::string mapEntry = registryEntryOf(map.attribute("name").value());
        if (!addPage(EmbeddedEmberWick.texture(pictureEntry, {.mipmaps = generateMipMaps}),
                     EmbeddedEmberWick.find(mapEntry).value_or(""))) {
            return false;
        }
    }
    return true;
}

bool Emberwick::startPageLoaders() {
    for (const pugi::xml_node map : _master->root().child("atlases").children("map")) {
        const std::string mapName = map.attribute("name").value();
        const std::string pictureName = map.attribute("image").value();
        // A gap at a later page gives up the whole load, and `endLoad` then drops the loaders
        // already started.
        if (!_folder.exists(mapName) || !_folder.exists(pictureName)) {
            return false;
        }
        const auto loader = _loaders.emplace_back(std::make_shared<ImageLoader>(mapName));
        loader->complete.add(this, &Emberwick::onPageLoaded);
        loader->failed.add(this, &Emberwick::onPageFailed);
        loader->load(_folder, pictureName);
    }
    // Set only after the loop, so no loader may report its page from within `load`.
    _outstandingPages = _loaders.size();
    return true;
}

bool Emberwick::addPage(std::shared_ptr<Texture> picture, std::string_view map) {
    std::shared_ptr<TextureAtlas> atlas = readAtlasPage(std::move(picture), map);
    if (!atlas) {
        return false;
    }
    _pages.addAtlas(std::move(atlas));
    return true;
}

// Pages may arrive in any order. With three of them the count goes from 3 to 0, and the assets are
// read only at 0, since their pictures can lie on any page.
void Emberwick::onPageLoaded(const std::string& mapName, const Bitmap& picture) {
    if (!addPage(Texture::fromBitmap(picture, {.mipmaps = generateMipMaps}), _folder.read(mapName).value_or(""))) {
        endLoad(false);
    } else if (--_outstandingPages == 0) {
        endLoad(readAssets());
    }
}

bool Emberwick::readAssets() {
    const pugi::xml_node assets = _master->root().child("assets");
    for (const pugi::xml_node element : assets.children("Image")) {
        const std::string name = element.attribute("name").value();
        std::shared_ptr<Texture> texture = _pages.getTexture(name);
        if (!texture) {
            return false;
        }
        _gpuImages[name] = std::make_shared<Image>(std::move(texture));
        readPivot(element, *_gpuImages[name]);
    }
    for (const pugi::xml_node element : assets.children("MovieClip")) {
        std::shared_ptr<AnimatedClip> clip = readClip(element, _pages);
        if (!clip) {
            return false;
        }
        _gpuClips[element.attribute("name").value()] = std::move(clip);
    }
    return true;
}

// What served the load is dropped before the signal, and nothing of the set is touched after it,
// so a listener may start another load or release the set. The images and clips hold their
// textures themselves, so the pages can go.
void Emberwick::endLoad(bool succeeded) {
    _loaders.clear();
    _folder = {};
    _master.reset();
    _pages = {};
    (succeeded ? loadComplete : loadFailed).dispatch();
}

} // namespace vesko
