#pragma once

#include "display/emberwick/ImageLoader.h"
#include "display/emberwick/MultiAtlas.h"
#include "display/emberwick/TextureAtlasCollection.h"
#include "platform/gpu/AnimatedClip.h"
#include "platform/gpu/Button.h"
#include "platform/io/Xml.h"
#include "platform/vg/Button.h"
#include "platform/vg/Clip.h"

namespace vesko {

/// One named atlas set: built from vector art and saved, or loaded from the app's own atlases or from the cache.
///
/// A set is the master file NAME.xml and, for each page, NAME_0.xml and NAME_0.png.
class Emberwick : public Object {
public:
    static constexpr std::string_view defaultStorageDirectory = "emberwick";

    explicit Emberwick(std::string_view name) : _name(name) {}

    /// What `EmbeddedEmberWick` calls one of a set's files.
    static std::string registryEntryOf(std::string_view fileName);

    const std::string& name() const { return _name; }

    /// Register a source for the next build. They throw `AtlasError` for a name that its kind has already.
    void addMovieClip(const std::string& name, std::shared_ptr<vg::Clip> clip, double fps, double scale = 1);
    void addButton(const std::string& name, std::shared_ptr<vg::Button> button, double scale = 1);
    void addDisplayObject(const std::string& name, std::shared_ptr<vg::DisplayObject> object, double scale = 1);
    /// Rasterises and packs the sources and makes their GPU objects. Throws `AtlasError`.
    void generateGpuAssets(vg::Quality quality = vg::Quality::Best);
    /// Writes the last build, all but its buttons. False when a file cannot be written or its name is unsafe.
    bool saveToCache(const Folder& folder = defaultFolder()) const;

    /// Ends with one of the two signals: before it returns, unless there are pictures to be read from `folder`.
    void loadFromCache(const Folder& folder = defaultFolder());
    Signal<> loadComplete;
    Signal<> loadFailed;

    /// Null for a name that the set does not have.
    std::shared_ptr<AnimatedClip> getMovieClip(std::string_view name) const;
    std::shared_ptr<Image> getImage(std::string_view name) const;
    std::shared_ptr<Button> getButton(std::string_view name) const;
    /// Null unless the set was built.
    const std::shared_ptr<TextureAtlasCollection>& getCollection() const { return _collection; }

    bool generateMipMaps = false;
    int bitmapPadding = 1;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    struct VectorClipEntry {
        std::shared_ptr<vg::Clip> clip;
        double fps;
        double scale;
        AtlasItems frames;
    };
    struct VectorButtonEntry {
        std::shared_ptr<vg::Button> button;
        double scale;
        std::shared_ptr<TextureAtlasItem> upFrame;
        std::shared_ptr<TextureAtlasItem> downFrame;
    };
    struct VectorObjectEntry {
        std::shared_ptr<vg::DisplayObject> object;
        double scale;
        std::shared_ptr<TextureAtlasItem> frame;
    };

    static Folder defaultFolder();

    void rasterizeSources(vg::Quality quality);
    void makeGpuObjects();
    void describeAssets(pugi::xml_node assets) const;

    bool readMaster(std::string_view text);
    bool loadEmbeddedPages();
    bool startPageLoaders();
    bool addPage(std::shared_ptr<Texture> picture, std::string_view map);
    void onPageLoaded(const std::string& mapName, const Bitmap& picture);
    void onPageFailed() { endLoad(false); }
    bool readAssets();
    void endLoad(bool succeeded);

    std::string _name;
    Table<VectorClipEntry> _vectorClips;
    Table<VectorButtonEntry> _vectorButtons;
    Table<VectorObjectEntry> _vectorObjects;
    Table<std::shared_ptr<AnimatedClip>> _gpuClips;
    Table<std::shared_ptr<Image>> _gpuImages;
    Table<std::shared_ptr<Button>> _gpuButtons;
    std::shared_ptr<TextureAtlasCollection> _collection;

    std::optional<XmlDocument> _master;
    MultiAtlas _pages;
    Folder _folder;
    std::vector<std::shared_ptr<ImageLoader>> _loaders;
    std::size_t _outstandingPages = 0;
};

} // namespace vesko
