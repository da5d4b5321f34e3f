/*
 * Vector display objects are turned into textured ones, and stored layouts are turned back into
 * sprites. `generateSprite` is the centre of it: it draws an object as one picture and sends its
 * parts through `convertPart`, which comes back to `generateSprite` for whatever is neither a
 * button nor a text field. An object that is to be saved goes through `reCreateSprite` and its XML
 * layout instead. The padding and the named textures are shared by the whole app, so a changed
 * padding affects later conversions.
 */
#include "display/DisplayConverter.h"

#include "common/LorvaneConfig.h"
#include "display/LayoutWriter.h"
#include "display/RasterFrame.h"
#include "platform/bitmap/Png.h"
#include "platform/core/Log.h"
#include "platform/core/Number.h"
#include "platform/core/Services.h"
#include "platform/io/Files.h"
#include "platform/vg/Button.h"
#include "platform/vg/TextField.h"

namespace vesko {
namespace {

// The table owns the named textures. Its transparent comparison lets `getTexture` search with a
// string view without making a string.
struct ConverterState {
    double padding = 20;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> namedTextures;
};

// A scale of 0 stands for the default, `scaleFactor`.
std::shared_ptr<Texture> textureOf(Bitmap bitmap, double scale) {
    return Texture::fromBitmap(std::move(bitmap), {.scale = scale == 0 ? DisplayConverter::scaleFactor : scale});
}

// The texture must not be null. Using a name again replaces the table's entry, while holders of
// the earlier texture keep theirs.
void keepNamed(std::string_view name, const std::shared_ptr<Texture>& texture) {
    texture->setPermanent(true);
    instance<ConverterState>().namedTextures[std::string(name)] = texture;
}

// The class name alone is the key of a shared texture, so a hit returns the picture with the
// padding and scale that it was first made with.
std::shared_ptr<Texture> rasterize(const vg::DisplayObject& object, double padding, double scale, bool useCache) {
    // The parts of a symbol have no class name, and must not be taken for one another.
    const bool isShared = useCache && !object.className().empty();
    std::shared_ptr<Texture> texture = isShared ? DisplayConverter::getTexture(object.className()) : nullptr;
    if (!texture) {
        texture = RasterFrame(object, padding, scale).makeTexture();
        if (isShared) {
            keepNamed(object.className(), texture);
        }
    }
    return texture;
}

// The picture starts at the corner of the padded frame and not at the object's origin, so that
// corner is added to the object's position. Without it the button would be shifted against what it
// replaces.
void coverWith(Button& button, const vg::DisplayObject& object, const TriggerHandler& onTrigger) {
    const Point corner = object.position() + RasterFrame(object, DisplayConverter::PADDING(), 1).corner();
    button.setName(object.name());
    button.setPosition(corner.x, corner.y);
    onTrigger.attachTo(button);
}

// Unlike `coverWith`, this keeps the object's own origin. In a sprite, the picture inside is moved
// to the frame's corner instead.
void takePlaceOf(const vg::DisplayObject& object, DisplayObject& target) {
    target.setName(object.name());
    target.setPosition(object.x(), object.y());
}

HAlign toHAlign(vg::TextAlign align) {
    switch (align) {
    case vg::TextAlign::Left:
        return HAlign::Left;
    case vg::TextAlign::Right:
        return HAlign::Right;
    default:
        return HAlign::Center;
    }
}

// The special kinds are tested first, because `generateSprite` takes any display object and would
// flatten a button or a text into a plain picture. Parts are converted recursively, so the whole
// tree below an object is walked.
std::shared_ptr<DisplayObject> convertPart(vg::DisplayObject& part, const TriggerHandler& onTrigger, double scale) {
    if (const auto* button = dynamic_cast<vg::Button*>(&part)) {
        return DisplayConverter::generateButtonFromSimpleButton(*button, onTrigger, scale);
    }
    if (const auto* field = dynamic_cast<vg::TextField*>(&part)) {
        return DisplayConverter::generateTextField(*field);
    }
    return DisplayConverter::generateSprite(part, true, {}, onTrigger, scale);
}

} // namespace

double DisplayConverter::PADDING() {
    return instance<ConverterState>().padding;
}

void DisplayConverter::setPadding(double padding) {
    instance<ConverterState>().padding = padding;
}

std::shared_ptr<LoadedSprite> DisplayConverter::reCreateSprite(std::string_view name, bool recursive,
                                                               Weak<Sprite> container, TriggerHandler onTrigger,
                                                               std::string_view subFolder,
                                                               std::optional<AssetRegistry> registry) {
    const int mode = checkExist(name);
    auto root = std::make_shared<LoadedSprite>();
    root->setIsRoot(true);
    // A layout that could not be loaded is passed on as an empty optional, so `start` runs in that
    // case too.
    root->start(loadXML(name, mode, subFolder, registry), mode, std::move(container), recursive, std::move(onTrigger),
                registry);
    return root;
}

// A compiled-in layout wins over a file in the storage folder, which is read only when no registry
// has the name. Bad XML is logged and gives an empty result, as does a missing layout, but without
// a log line. A compiled-in layout that fails to parse does not fall back to the file.
std::optional<LayoutNode> DisplayConverter::loadXML(std::string_view name, int /*mode*/, std::string_view subFolder,
                                                    std::optional<AssetRegistry> registry) {
    std::optional<std::string> text(create(name, registry));
    if (!text) {
        text = storageFolder(subFolder).read(std::string(name) + ".xml");
    }
    std::optional<LayoutNode> root = text ? LayoutNode::parse(*text) : std::nullopt;
    if (text && !root) {
        logError("the layout \"{}\" is not well-formed XML", name);
    }
    return root;
}

std::optional<std::string_view> DisplayConverter::create(std::string_view name, std::optional<AssetRegistry> registry) {
    // The caller's registry is asked first, then the app's default one, so a caller can replace
    // single layouts and leave the rest.
    const std::optional<std::string_view> entry = registry ? registry->find(name) : std::nullopt;
    return entry ? entry : AssetRegistry(LorvaneConfig::EmbeddedAssetClass).find(name);
}

std::optional<Bitmap> DisplayConverter::getBitmapData(std::string_view pngBytes) {
    return decodePng(pngBytes);
}

std::shared_ptr<TextField> DisplayConverter::generateLoadedTextField(const LayoutNode& node) {
    auto field = std::make_shared<TextField>(node.integer("width"), node.integer("height"),
                                             std::string(node.text("text")), std::string(node.text("font")),
                                             node.integer("size"), toUint(toNumber(node.text("color"))));
    field->setName(std::string(node.text("name")));
    field->setPosition(node.integer("x"), node.integer("y"));
    field->setTouchable(false);
    return field;
}

Folder DisplayConverter::storageFolder(std::string_view subFolder) {
    const Folder folder = files().storage().sub(STORAGE_FOLDER);
    return subFolder.empty() ? folder : folder.sub(subFolder);
}

std::shared_ptr<Image> DisplayConverter::generateImageFromBitmapData(Bitmap bitmap, double scale) {
    return std::make_shared<Image>(textureOf(std::move(bitmap), scale));
}

Bitmap DisplayConverter::generateBitmapFromNativeSprite(const vg::DisplayObject& sprite) {
    const Rect bounds = sprite.bounds();
    // The bitmap reaches from the origin to the sprite's far edge: with a left edge at 5 and a
    // width of 40 it is 45 wide, so the right end is not cut off. What lies left of the origin or
    // above it is not in the picture.
    Bitmap bitmap(toInt(sprite.width() + bounds.x), toInt(sprite.height() + bounds.y));
    sprite.draw(bitmap);
    return bitmap;
}

void DisplayConverter::registerTextureFromBitmapData(Bitmap bitmap, std::string_view name, double scale) {
    keepNamed(name, textureOf(std::move(bitmap), scale));
}

std::shared_ptr<Texture> DisplayConverter::getTexture(std::string_view name) {
    const auto& table = instance<ConverterState>().namedTextures;
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

std::shared_ptr<Texture> DisplayConverter::generateTexture(const vg::DisplayObject& object, double scale,
                                                           bool useCache) {
    return rasterize(object, PADDING(), scale, useCache);
}

std::shared_ptr<Image> DisplayConverter::generateImage(const vg::DisplayObject& object, double scale, bool useCache) {
    // No padding is added here, so the image has no margin, in contrast to `generateTexture`.
    return std::make_shared<Image>(rasterize(object, 0, scale, useCache));
}

std::shared_ptr<Button> DisplayConverter::generateButton(const vg::DisplayObject& object,
                                                         const TriggerHandler& onTrigger, double scale) {
    auto button = std::make_shared<Button>(generateTexture(object, scale));
    coverWith(*button, object, onTrigger);
    return button;
}

std::shared_ptr<Button> DisplayConverter::generateButtonFromSimpleButton(const vg::Button& button,
                                                                         const TriggerHandler& onTrigger,
                                                                         double /*scale*/) {
    // The up state must exist. Without a down state, the up state serves for both.
    const vg::DisplayObject& up = *button.upState();
    const vg::DisplayObject& down = button.downState() ? *button.downState() : up;
    auto result = std::make_shared<Button>(generateTexture(up, 1), "", generateTexture(down, 1));
    // Name and position come from the button as a whole, not from either state.
    coverWith(*result, button, onTrigger);
    return result;
}

std::shared_ptr<TextField> DisplayConverter::generateTextField(const vg::TextField& field) {
    const vg::TextFormat& format = field.format();
    auto result = std::make_shared<TextField>(field.width(), field.height(), field.text(), format.font,
                                              toInt(format.size), format.color);
    result->setHAlign(toHAlign(format.align));
    takePlaceOf(field, *result);
    return result;
}

// With `save` and a class name, the sprite is rebuilt from the layout of that name, and the object
// itself is not drawn. Otherwise a given container is filled in place and returned, and a new
// sprite is made only when there is none.
std::shared_ptr<Sprite> DisplayConverter::generateSprite(vg::DisplayObject& object, bool recursive,
                                                         Weak<Sprite> container, const TriggerHandler& onTrigger,
                                                         double scale, bool save) {
    if (save && !object.className().empty()) {
        return reCreateSprite(object.className(), true, std::move(container), onTrigger);
    }
    const std::shared_ptr<Sprite> target = container ? container.lock() : std::make_shared<Sprite>();
    takePlaceOf(object, *target);
    // An object without any area still yields a sprite with its name and position, so code that
    // looks it up by name finds it. There is nothing to draw.
    if (object.bounds().empty()) {
        return target;
    }
    target->setScaleX(object.scaleX());
    target->setScaleY(object.scaleY());
    const RasterFrame frame(object, PADDING(), scale);
    // The parts are taken before `makeTexture` draws the object, so that a part which is taken out
    // of it does not show up twice, once in the picture and once as its own child.
    const auto parts = recursive ? takeParts(object, false) : std::vector<std::shared_ptr<vg::DisplayObject>>{};
    // The picture is added before the parts and so lies beneath them.
    target->addNew<Image>(frame.makeTexture())->setPosition(frame.corner().x, frame.corner().y);
    for (const auto& part : parts) {
        // Parts get the scale of the frame rather than the argument, so they are drawn to match
        // the picture under them.
        target->addChild(convertPart(*part, onTrigger, frame.scale()));
    }
    return target;
}

bool DisplayConverter::saveSprite(vg::DisplayObject& object, bool recursive, double scale, std::string_view layoutName,
                                  std::string_view subFolder) {
    // Without a layout name, the object's class name is used, which is also the name that
    // `generateSprite` loads when `save` is set.
    LayoutWriter writer(layoutName.empty() ? object.className() : layoutName, subFolder, scale);
    return writer.write(object, recursive);
}

// The panel is emptied from the inside out, but itself stays on its parent. Nothing happens when
// it is null or already gone.
void DisplayConverter::destroyPanel(Weak<Sprite> panel) {
    const std::shared_ptr<Sprite> sprite = panel.lock();
    if (!sprite) {
        return;
    }
    // The loop runs over a copy of the list, because `removeChild` changes the original while it
    // is being walked.
    for (const std::shared_ptr<DisplayObject>& child : Sprite::Children(sprite->children())) {
        if (const auto* image = dynamic_cast<Image*>(child.get()); image && image->texture()) {
            image->texture()->disposeWithBase();
        } else if (!dynamic_cast<Button*>(child.get())) {
            // A button is removed without being entered. For a child that is not a sprite the cast
            // gives null, and the call returns at once.
            destroyPanel(dynamic_cast<Sprite*>(child.get()));
        }
        sprite->removeChild(child, true);
    }
}

} // namespace vesko
