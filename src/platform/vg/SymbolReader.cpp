/*
 * Builds a tree of display objects from SVG text. The XML is parsed into a document, then a reader
 * walks it from the root, handing each level a context with the group tags, matrix and origin
 * gathered so far. Runs of plain artwork become shapes that repeat those tags, while structured
 * elements become objects of their own or dissolve into the container around them. Shapes are
 * numbered in the order they are made, and that number is what pairs a shape with its written
 * measures, so the writing and the later reading must walk alike. A `SymbolError` thrown on the
 * way ends as a `Failure`.
 */
#include "platform/vg/SymbolReader.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/io/Xml.h"
#include "platform/vg/Button.h"
#include "platform/vg/Clip.h"
#include "platform/vg/Definitions.h"
#include "platform/vg/Picture.h"
#include "platform/vg/Shape.h"
#include "platform/vg/SymbolFormat.h"
#include "platform/vg/TextField.h"

#include <fmt/format.h>

#include <utility>

namespace vesko::vg {
namespace {

using ObjectPointer = std::shared_ptr<DisplayObject>;

/// Where the reader stands. Objects only ever move the origin; all other transforms and all styles of the groups
/// around a piece of artwork are drawn with it, by repeating those groups around it.
struct Context {
    // One `<g>` for each element entered, the outermost first. `closingTags` holds as many `</g>`,
    // so the two must grow together.
    std::string openingTags;
    std::string closingTags;
    // From the current element's own coordinates to the file's space, with every transform around
    // it included.
    Matrix toFile;
    Point origin; ///< Of the object being filled, in the file's space.
    // The nearest clip around, which `on` and `keys` are tied to. Null until a clip has been
    // entered.
    Clip* timeline = nullptr;
    // The button state being built. Outside a button it is "up", so elements marked "down" are
    // left out there.
    std::string_view state = "up";
};

/// Whether the element, or something in it, is more than plain artwork.
bool isStructured(pugi::xml_node element) {
    // `find_node` looks at descendants and not at the element itself, which is why the element is
    // tested separately.
    const auto hasOurAttribute = [](pugi::xml_node node) {
        return std::any_of(node.attributes_begin(), node.attributes_end(),
                           [](pugi::xml_attribute attribute) { return isSymbolAttribute(attribute.name()); });
    };
    return hasOurAttribute(element) || element.find_node(hasOurAttribute);
}

bool isAnimated(pugi::xml_node element) {
    return element.attribute("on") || element.attribute("keys");
}

/// Whether an element that is no object still needs a node of its own to be moved, faded or measured.
bool hasOwnProperties(pugi::xml_node element) {
    return isAnimated(element) || std::ranges::any_of(std::array{"scale", "rotation", "alpha", "visible", "bounds"},
                                                      [element](const char* name) { return element.attribute(name); });
}

// Steps into an element. The context is taken by value, so what is added here reaches the
// element's content but not its siblings.
Context entered(pugi::xml_node element, Context context) {
    pugi::xml_document scratch;
    pugi::xml_node group = scratch.append_child("g");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // Our own attributes mean nothing to SVG drawing, and namespace declarations are not
        // repeated on the copied group.
        if (!isSymbolAttribute(attribute.name()) && !std::string_view(attribute.name()).starts_with("xmlns")) {
            group.append_copy(attribute);
        }
    }
    const std::string emptyTag = toXmlText(group);
    // The childless group is written as a self-closing tag, so cutting it at the last slash and
    // adding ">" leaves an opening tag. It has to be the last slash, as attribute values may hold
    // slashes too.
    context.openingTags += emptyTag.substr(0, emptyTag.rfind('/')) + ">";
    context.closingTags += "</g>";
    // The element's own transform acts first and the outer ones after it. With translate(5 0)
    // inside scale(2), the point 0 goes to 5 and then to 10.
    context.toFile = readTransform(element.attribute("transform").value()).then(context.toFile);
    return context;
}

Point positionOf(pugi::xml_node element) {
    return {readNumber(element.attribute("x").value()), readNumber(element.attribute("y").value())};
}

TextAlign readAlign(std::string_view word) {
    constexpr std::pair<std::string_view, TextAlign> NAMES[] = {{"left", TextAlign::Left},
                                                                {"center", TextAlign::Center},
                                                                {"right", TextAlign::Right},
                                                                {"justify", TextAlign::Justify}};
    for (const auto& [name, align] : NAMES) {
        if (name == word) {
            return align;
        }
    }
    throw SymbolError(fmt::format("\"{}\" is not an alignment", word));
}

// Makes a field whose box and letters are already scaled to the file's space. Just the lengths of
// the two axes are taken from the matrix, so a rotation around the text does not turn it: a = 0, b
// = 2 gives a scale of 2, and a width of 100 becomes 200.
ObjectPointer readTextField(pugi::xml_node element, const Matrix& toFile) {
    const double scaleX = std::hypot(toFile.a, toFile.b);
    const double scaleY = std::hypot(toFile.c, toFile.d);
    const double width = readNumber(element.attribute("width").value()) * scaleX;
    const double height = readNumber(element.attribute("height").value()) * scaleY;
    if (width <= 0 || height <= 0) {
        throw SymbolError(fmt::format("the text \"{}\" needs a width and a height", element.attribute("name").value()));
    }
    TextFormat format;
    format.font = element.attribute("font").as_string(format.font.c_str());
    if (const pugi::xml_attribute size = element.attribute("size")) {
        format.size = readNumber(size.value());
    }
    // Applied after the attribute is read, so that the default size is scaled as well: 16 at a
    // vertical scale of 1.5 gives 24.
    format.size *= scaleY;
    if (const pugi::xml_attribute color = element.attribute("color")) {
        format.color = readColor(color.value());
    }
    format.align = readAlign(element.attribute("align").as_string("center"));

    // Having a `kind` at all makes the field an input; its value is not looked at.
    const auto type = element.attribute("kind") ? TextField::Type::Input : TextField::Type::Dynamic;
    auto field = std::make_shared<TextField>(width, height, type);
    field->setFormat(std::move(format));
    // A backslash followed by "n" in the file stands for a line break. Trimming comes first, so
    // breaks written that way at either end survive it.
    field->setText(replaceAll(trimmed(element.text().get()), "\\n", "\n"));
    return field;
}

// Reads one action such as "10 stop", "10 emit NAME" or "10 goto NAME". `words` must not be empty,
// as the frame is taken from the first one unchecked.
Clip::Action readAction(const std::vector<std::string>& words, const Clip& clip) {
    using Kind = Clip::Action::Kind;
    const int frame = toInt(readNumber(words.front()));
    if (words.size() == 2 && (words[1] == "stop" || words[1] == "play")) {
        return {frame, words[1] == "stop" ? Kind::Stop : Kind::Play};
    }
    if (words.size() == 3 && words[1] == "emit") {
        return {.frame = frame, .kind = Kind::Emit, .event = words[2]};
    }
    if (words.size() == 3 && words[1] == "goto") {
        const std::optional<int> labelled = clip.frameOfLabel(words[2]);
        // A label wins over a number, so "goto 5" leads to a label called "5" if the clip has one,
        // and to frame 5 otherwise.
        return {frame, Kind::Goto, labelled ? *labelled : toInt(readNumber(words[2]))};
    }
    throw SymbolError(fmt::format("\"{}\" is not a frame action", join(words, " ")));
}

// Labels are added before the actions are read, because a goto is resolved to a frame number at
// once. With "NAME:12" among the labels, "10 goto NAME" is stored as a jump from frame 10 to frame
// 12.
void readScript(pugi::xml_node element, Clip& clip) {
    for (const std::string& label : wordsOf(element.attribute("labels").value())) {
        const std::vector<std::string> parts = split(label, ":");
        if (parts.size() != 2) {
            throw SymbolError(fmt::format("\"{}\" is not a label like NAME:12", label));
        }
        clip.addLabel(parts[0], toInt(readNumber(parts[1])));
    }
    for (const std::string& action : split(element.attribute("actions").value(), ";")) {
        // Empty pieces, such as the one after a closing semicolon, are passed over.
        if (const std::vector<std::string> words = wordsOf(action); !words.empty()) {
            clip.addAction(readAction(words, clip));
        }
    }
}

void readProperties(pugi::xml_node element, DisplayObject& object) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if (name == "scale") {
            // A single factor is both the front and the back of the list, so "2" scales both axes
            // by 2, while "2 3" scales x by 2 and y by 3.
            const std::vector<double> factors = readNumbers(value, 1, 2);
            object.setScaleX(factors.front());
            object.setScaleY(factors.back());
        } else if (name == "rotation") {
            object.setRotation(readNumber(value));
        } else if (name == "alpha") {
            object.setAlpha(readNumber(value));
        } else if (name == "visible") {
            object.setVisible(value != "false");
        } else if (name == "atlas" || name == "fps" || name == "layout") {
            object.setProperty(name, value);
        } else if (name.starts_with("data-")) {
            // Just the first hyphen is cut at, so "data-foo-bar" becomes the property "foo-bar".
            object.setProperty(name.substr(name.find('-') + 1), value);
        }
    }
}

Point pivotOf(pugi::xml_node element) {
    const std::vector<double> pivot = readNumbers(element.attribute("pivot").as_string("0 0"), 2, 2);
    return {pivot[0], pivot[1]};
}

// The box is given in the element's own coordinates, taken to the file's space and then made
// relative to the object's origin. Under translate(100 0) with no pivot, "0 0 50 20" lies at x =
// 100 in the file and is moved back by 100.
void readLeastBounds(pugi::xml_node element, const Context& inner, DisplayObject& object) {
    if (const pugi::xml_attribute bounds = element.attribute("bounds")) {
        const std::vector<double> box = readNumbers(bounds.value(), 4, 4);
        const Rect inFile = inner.toFile.bounds({box[0], box[1], box[2], box[3]});
        object.setLeastBounds(inFile.moved(-inner.origin.x, -inner.origin.y));
    }
}

// Reads eight numbers for each shape, four for the outline and four whole ones for the pixel
// bounds, in the layout that `withMeasures` writes. An entry's place in the list is the index of
// its shape.
std::vector<Artwork::Measures> readMeasures(std::string_view text) {
    std::vector<Artwork::Measures> measures;
    for (const std::string& shape : split(text, ";")) {
        const std::vector<double> n = readNumbers(shape, 8, 8);
        measures.push_back({{n[0], n[1], n[2], n[3]}, {toInt(n[4]), toInt(n[5]), toInt(n[6]), toInt(n[7])}});
    }
    return measures;
}

// The state of one pass over one document. Shapes and the counter for names run on from call to
// call, so each document needs a new reader.
class Reader {
public:
    explicit Reader(Preparation preparation) : _preparation(preparation) {}

    const std::vector<std::shared_ptr<const Shape>>& shapes() const { return _shapes; }

    ObjectPointer readRoot(pugi::xml_node root) {
        _definitions = Definitions(root);
        if (const pugi::xml_attribute measures = root.attribute("measures");
            measures && _preparation == Preparation::Trimmed) {
            _measures = readMeasures(measures.value());
        }

        const ObjectPointer object = readObject(root, {}, true);
        // The root's `x` and `y` are added on top of the place that its transform and pivot gave
        // it.
        const Point position = object->position() + positionOf(root);
        object->setPosition(position.x, position.y);
        return object;
    }

private:
    // Reads an element that gets a node of its own. `isPart` is false for a wrapper with no object
    // in it, which becomes a bare container and keeps an empty name if none is written.
    ObjectPointer readObject(pugi::xml_node element, const Context& outer, bool isPart) {
        Context inner = entered(element, outer);
        // Set before the content is read, since shapes and child objects are placed relative to
        // it.
        inner.origin = inner.toFile.apply(isTextField(element) ? positionOf(element) : pivotOf(element));
        std::string name = element.attribute("name").value();
        if (name.empty() && isPart) {
            // Counted before the children are read, so an outer object has a lower number than the
            // unnamed ones inside it.
            name = fmt::format("instance{}", ++_unnamedCount);
        }

        const ObjectPointer object = isPart ? readPart(element, inner) : readContainer<Container>(element, inner);
        // An origin of (130, 40) inside one of (100, 0) gives (30, 40). This is added to the
        // present position rather than replacing it, because a picture already carries the offset
        // of its pixel area.
        const Point position = object->position() + inner.origin - outer.origin;
        object->setPosition(position.x, position.y);
        object->setName(name);
        readProperties(element, *object);
        readLeastBounds(element, inner, *object);
        if (isAnimated(element)) {
            // Keys on a clip itself follow the clip around it, and its own frames only when there is none.
            Clip* own = dynamic_cast<Clip*>(object.get());
            // Must follow the position and properties, which the track copies as the object's pose
            // at rest. It gets the outer context because the keys move the object along its
            // surroundings' axes, not its own.
            addTrack(outer.timeline ? outer.timeline : own, *object, element, outer);
        }
        return object;
    }

    ObjectPointer readPart(pugi::xml_node element, const Context& context) {
        const std::string_view kind =
            element.attribute("kind").as_string(element.attribute("frames") ? "clip" : "sprite");
        // Text is sorted out first, because `kind` on a text field marks an input and does not
        // name one of the kinds below.
        if (isTextField(element)) {
            return readTextField(element, context.toFile);
        }
        // A sprite that has `frames` needs a timeline, so it falls through to the clip.
        if (kind == "sprite" && !element.attribute("frames")) {
            return readContainer<Sprite>(element, context);
        }
        if (kind == "clip" || kind == "sprite") {
            return readClip(element, context);
        }
        if (kind == "button") {
            return readButton(element, context);
        }
        if (kind == "picture") {
            return readPicture(element, context);
        }
        throw SymbolError(fmt::format("\"{}\" is not a kind of object", kind));
    }

    template <class T>
    ObjectPointer readContainer(pugi::xml_node element, const Context& context) {
        auto container = std::make_shared<T>();
        readChildren(element, *container, context);
        return container;
    }

    // The context is a copy, so that this clip becomes the timeline of its content while the
    // elements after it keep the outer one.
    ObjectPointer readClip(pugi::xml_node element, Context context) {
        auto clip = std::make_shared<Clip>(toInt(readNumber(element.attribute("frames").value())));
        context.timeline = clip.get();
        readChildren(element, *clip, context);
        readScript(element, *clip);
        // Comes last, once the tracks, labels and actions are in place.
        clip->gotoAndPlay(1);
        return clip;
    }

    // The same element is read once for each state, and content without a `state` goes into both
    // sprites. Such artwork therefore makes two shapes, each with its own index among the
    // measures.
    ObjectPointer readButton(pugi::xml_node element, Context context) {
        context.state = "up";
        const ObjectPointer up = readContainer<Sprite>(element, context);
        readLeastBounds(element, context, *up);
        // If nothing inside names a state, both readings would be alike, so the second is left
        // out.
        if (!element.find_node([](pugi::xml_node node) { return node.attribute("state"); })) {
            return std::make_shared<Button>(up, nullptr);
        }
        context.state = "down";
        const ObjectPointer down = readContainer<Sprite>(element, context);
        // Each state's picture is cut to its own bounds, so only equal bounds keep the two in line.
        const Rect both = up->bounds().united(down->bounds());
        up->setLeastBounds(both);
        down->setLeastBounds(both);
        return std::make_shared<Button>(up, down);
    }

    // Draws the content into a bitmap and then lets it go, so objects inside a picture are not
    // part of the tree. The bitmap starts at the corner of its pixel area, and the position makes
    // up for that.
    ObjectPointer readPicture(pugi::xml_node element, const Context& context) {
        const ObjectPointer content = readContainer<Container>(element, context);
        const IntRect area = enclosingPixels(content->bounds());
        auto picture = std::make_shared<Picture>(rasterize(*content, area));
        picture->setPosition(area.x, area.y);
        return picture;
    }

    // Joins neighbouring plain elements into one shape and keeps the document's order. Two paths,
    // an object and a path give a shape of two, the object and a shape of one.
    void readChildren(pugi::xml_node element, Container& container, const Context& context) {
        std::string artwork;
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element || std::string_view(child.name()) == "defs") {
                continue;
            }
            if (!isStructured(child)) {
                artwork += toXmlText(child);
                continue;
            }
            // What was gathered so far has to be added before the structured element, or it would
            // be stacked above it. The exchange leaves the text empty for the next run.
            addShape(std::exchange(artwork, {}), container, context);
            readStructured(child, container, context);
        }
        addShape(artwork, container, context);
    }

    void readStructured(pugi::xml_node element, Container& container, const Context& context) {
        const std::string_view state = element.attribute("state").value();
        if (!state.empty() && state != "up" && state != "down") {
            throw SymbolError(fmt::format("\"{}\" is not a state of a button", state));
        }
        if (!state.empty() && state != context.state) {
            return;
        }
        if (isObject(element) || hasOwnProperties(element)) {
            // A wrapper counts as a part when there is an object somewhere inside it.
            container.addChild(readObject(element, context, isObject(element) || element.find_node(isObject)));
        } else {
            // The group needs no node, so its content goes straight into the container around it.
            // Its attributes and transform live on in the entered context.
            readChildren(element, container, entered(element, context));
        }
    }

    // Wraps the artwork in its surrounding groups, which put it in the file's space, and then in a
    // shift that brings the object's origin to zero. For an origin of (130, 40) the shift is -130
    // and -40. Empty artwork makes no shape and uses up no index.
    void addShape(const std::string& artwork, Container& container, const Context& context) {
        if (artwork.empty()) {
            return;
        }
        std::string markup = fmt::format(R"svg(<g transform="translate({} {})">{}{}{}</g>)svg", -context.origin.x,
                                         -context.origin.y, context.openingTags, artwork, context.closingTags);
        const bool trimmed = _preparation == Preparation::Trimmed;
        auto definitions = trimmed ? _definitions.usedBy(markup) : _definitions.all();
        const std::size_t index = _shapes.size();
        // The index is the number of shapes made before this one in the whole document. Shapes
        // past the end of the list get no measures.
        const auto measures = index < _measures.size() ? std::optional(_measures[index]) : std::nullopt;
        auto shape = std::make_shared<Shape>(Artwork(std::move(markup), std::move(definitions), measures));
        _shapes.push_back(shape);
        container.addChild(std::move(shape));
    }

    // The first frame is shown at once, so the object has its starting pose before its timeline
    // runs.
    static void addTrack(Clip* timeline, DisplayObject& object, pugi::xml_node element, const Context& outer) {
        if (!timeline) {
            throw SymbolError("`on` and `keys` need a clip around them");
        }
        Track track(object, element.attribute("on").value(), element.attribute("keys").value(), outer.toFile);
        track.show(1);
        timeline->addTrack(std::move(track));
    }

    Preparation _preparation;
    Definitions _definitions;
    std::vector<Artwork::Measures> _measures;
    // In the order of reading. Being shared, a shape that was drawn into a picture stays here
    // after the picture's content is gone.
    std::vector<std::shared_ptr<const Shape>> _shapes;
    int _unnamedCount = 0;
};

/// Reads the symbol into `reader`, giving its root, or the reason why it cannot be read.
Result<ObjectPointer> read(std::string_view svg, pugi::xml_document& document, Reader& reader) {
    // By default pugixml drops text made of nothing but whitespace. It is kept here because a
    // space between two pieces of styled text is part of the artwork.
    const auto parsed = document.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        return Failure{parsed.description()};
    }
    try {
        return reader.readRoot(document.document_element());
    } catch (const SymbolError& error) {
        return Failure{error.what()};
    }
}

} // namespace

Result<std::shared_ptr<DisplayObject>> readSymbol(std::string_view svg, std::string_view className,
                                                  Preparation preparation) {
    pugi::xml_document document;
    Reader reader(preparation);
    auto symbol = read(svg, document, reader);
    if (symbol) {
        (*symbol)->setClassName(className);
    }
    return symbol;
}

// Reads the symbol as `readSymbol` does by default, so that the shapes come in the same order,
// then writes one entry for each onto the root.
Result<std::string> withMeasures(std::string_view svg) {
    pugi::xml_document document;
    Reader reader(Preparation::Trimmed);
    if (const auto symbol = read(svg, document, reader); !symbol) {
        return Failure{symbol.error()};
    }
    pugi::xml_node root = document.document_element();
    // Removed first so that the root never has two such attributes, and has none when the symbol
    // holds no artwork.
    root.remove_attribute("measures");
    std::vector<std::string> measures;
    for (const auto& shape : reader.shapes()) {
        const Rect outline = shape->artwork().outline();
        const IntRect bounds = shape->artwork().bounds();
        // One entry looks like "0.5 0 10 20 0 0 11 20", and entries are joined by semicolons.
        measures.push_back(fmt::format("{} {} {} {} {} {} {} {}", formatNumber(outline.x), formatNumber(outline.y),
                                       formatNumber(outline.width), formatNumber(outline.height), bounds.x, bounds.y,
                                       bounds.width, bounds.height));
    }
    if (!measures.empty()) {
        root.append_attribute("measures") = join(measures, ";").c_str();
    }
    return toXmlText(root);
}

} // namespace vesko::vg
