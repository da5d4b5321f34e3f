#pragma once

#include "common/AssetMode.h"
#include "display/LoadedSprite.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "platform/io/Folder.h"

namespace vesko {

namespace vg {
class Button;
class DisplayObject;
class TextField;
} // namespace vg

/// Turns art into GPU objects, from a baked layout or from a vector object, and tears the result down again.
///
/// A container is a pointer, a shared pointer or `{}`. A scale is the resolution of a picture, never its size on
/// screen, and 0 stands for `scaleFactor`.
class DisplayConverter {
public:
    static constexpr int FILES_NOT_EXIST = AssetMode::FILES_NOT_EXIST;
    static constexpr int FILES_IN_STORAGE_DIRECTORY = AssetMode::FILES_IN_STORAGE_DIRECTORY;
    static constexpr int FILES_IN_APPLICATION_DIRECTORY = AssetMode::FILES_IN_APPLICATION_DIRECTORY;
    static constexpr int FILES_EMBEDDED = AssetMode::FILES_EMBEDDED;
    static constexpr std::string_view STORAGE_FOLDER = AssetMode::STORAGE_FOLDER;
    static constexpr std::string_view PARENT_FOLDER = AssetMode::PARENT_FOLDER;

    static constexpr double scaleFactor = 1;
    /// The transparent margin that is added to a picture's width and to its height, half on each side: 20 at first.
    static double PADDING();
    static void setPadding(double padding);

    /// Builds a layout into `container`, or into the returned sprite without one; see `LoadedSprite::start`. Listen for
    /// `SPRITE_GENERATED` there. A layout that is missing or broken leaves the sprite empty and sends nothing.
    static std::shared_ptr<LoadedSprite> reCreateSprite(std::string_view name, bool recursive = true,
                                                        Weak<Sprite> container = {}, TriggerHandler onTrigger = {},
                                                        std::string_view subFolder = "",
                                                        std::optional<AssetRegistry> registry = {});
    /// A layout from `create`, or else from its file in the storage folder.
    static std::optional<LayoutNode> loadXML(std::string_view name, int mode, std::string_view subFolder = "",
                                             std::optional<AssetRegistry> registry = {});
    /// The entry of that name in `registry`, or else in the default registry.
    static std::optional<std::string_view> create(std::string_view name, std::optional<AssetRegistry> registry = {});
    static int checkExist(std::string_view /*name*/) { return FILES_IN_STORAGE_DIRECTORY; }
    static std::optional<Bitmap> getBitmapData(std::string_view pngBytes);
    /// Centred both ways and not touchable, whatever the node says.
    static std::shared_ptr<TextField> generateLoadedTextField(const LayoutNode& node);
    /// Where layouts and pieces lie as files.
    static Folder storageFolder(std::string_view subFolder = "");

    static std::shared_ptr<Image> generateImageFromBitmapData(Bitmap bitmap, double scale = 0);
    /// From the sprite's origin to the right and bottom edges of what it paints.
    static Bitmap generateBitmapFromNativeSprite(const vg::DisplayObject& sprite);
    /// Puts a texture into the named table, whose textures last as long as the app: no panel frees them.
    static void registerTextureFromBitmapData(Bitmap bitmap, std::string_view name, double scale = 0);
    /// Null for a name that the table does not have.
    static std::shared_ptr<Texture> getTexture(std::string_view name);

    /// With padding. `useCache` shares one texture among all instances of a symbol, through the named table.
    static std::shared_ptr<Texture> generateTexture(const vg::DisplayObject& object, double scale = 0,
                                                    bool useCache = false);
    /// Without padding, and placed at (0, 0).
    static std::shared_ptr<Image> generateImage(const vg::DisplayObject& object, double scale = 0,
                                                bool useCache = false);
    /// One picture, named like the object and placed so that it covers it.
    static std::shared_ptr<Button> generateButton(const vg::DisplayObject& object, const TriggerHandler& onTrigger = {},
                                                  double scale = 0);
    /// An up and a down picture, both at scale 1 whatever `scale` says.
    static std::shared_ptr<Button>
    generateButtonFromSimpleButton(const vg::Button& button, const TriggerHandler& onTrigger = {}, double scale = 0);
    static std::shared_ptr<TextField> generateTextField(const vg::TextField& field);
    /// The object's picture in `container`, or in a new sprite. When recursive, its sprites, buttons and dynamic texts
    /// are taken out of it and become children above the picture. Complete on return; it sends no event.
    /// With `save`, a symbol is built from its layout instead.
    static std::shared_ptr<Sprite> generateSprite(vg::DisplayObject& object, bool recursive = false,
                                                  Weak<Sprite> container = {}, const TriggerHandler& onTrigger = {},
                                                  double scale = 0, bool save = false);

    /// Writes a symbol as a layout with its pieces; see `LayoutWriter`. False when a file cannot be written.
    static bool saveSprite(vg::DisplayObject& object, bool recursive = false, double scale = 0,
                           std::string_view layoutName = "", std::string_view subFolder = "");

    /// Empties the sprite, and frees the textures of its images and of its layouts. The sprite stays where it is.
    static void destroyPanel(Weak<Sprite> panel);
    /// A place for a breakpoint: it does nothing.
    static void tracePanel(Weak<Sprite> /*container*/, int /*depth*/ = 1) {}
};

} // namespace vesko
