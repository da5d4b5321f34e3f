/*
 * Copies a source into a new SVG document in which uses have become groups with the piece inside,
 * repeats are written out, parameters are filled in, and linked definitions are gathered in one
 * `<defs>`. `copyElement`, `copyChildren`, `copyUse` and `copyAttribute` call one another down the
 * source tree, and `define` starts the same walk again for whatever a link names. A `Scope` goes
 * along with the current file, its parameters and the scope of its user. The fresh ids, the styled
 * files and the depth belong to the expander, and `expand` makes a new one for each result.
 */
#include "bake/SymbolExpander.h"

#include "bake/ArtworkCheck.h"
#include "bake/BakeError.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/io/Xml.h"
#include "platform/vg/SymbolFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

namespace vesko::bake {
namespace {

/// Deeper than any drawing nests; reached only by a piece that uses itself.
constexpr int MAX_DEPTH = 100;
// Compared with last minus first, so 0..999 passes with its 1000 copies and 0..1000 is refused.
constexpr int MAX_REPEATS = 1000;

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

/// Elements that draw nothing where they stand.
bool isDefinition(pugi::xml_node element) {
    return isOneOf(element.name(), {"defs", "symbol", "style", "linearGradient", "radialGradient", "pattern", "filter",
                                    "clipPath", "mask", "marker", "title", "desc", "metadata"});
}

// Asks `element` itself and then its parents. For a node of the result, this makes everything
// under `_defs` count as inside.
bool isInsideDefinition(pugi::xml_node element) {
    return element && (isDefinition(element) || isInsideDefinition(element.parent()));
}

bool isLink(std::string_view attribute) {
    return attribute == "href" || attribute == "xlink:href";
}

/// What a source's root says to the bake rather than about the drawing.
bool isAboutFile(std::string_view attribute) {
    return attribute.starts_with("xmlns") || isOneOf(attribute, {"bake", "registry", "version", "viewBox"});
}

// The result is a view into `link`, so the caller's string must outlive it.
std::string_view idInLink(std::string_view link) {
    if (!link.starts_with('#')) {
        throw BakeError(fmt::format("the link \"{}\" does not start with #", link));
    }
    return link.substr(1);
}

// A value that `to` already has wins, and the attribute leaves `from` in either case.
void moveAttribute(pugi::xml_attribute attribute, pugi::xml_node from, pugi::xml_node to) {
    if (!to.attribute(attribute.name())) {
        to.append_copy(attribute);
    }
    from.remove_attribute(attribute);
}

template <typename Test>
void moveAttributes(pugi::xml_node from, pugi::xml_node to, Test shouldMove) {
    for (pugi::xml_attribute attribute = from.first_attribute(); attribute;) {
        // Fetched before the move, which destroys `attribute`.
        const pugi::xml_attribute next = attribute.next_attribute();
        if (shouldMove(std::string_view(attribute.name()))) {
            moveAttribute(attribute, from, to);
        }
        attribute = next;
    }
}

void foldPositionIntoTransform(pugi::xml_node group) {
    if (!group.attribute("x") && !group.attribute("y")) {
        return;
    }
    // The shift goes last and so acts inside the group's own transform, as SVG has it for a
    // `<use>`: `scale(2)` with x = 10 becomes `scale(2) translate(10 0)`, which moves the art by
    // 20. A missing x or y counts as 0.
    const std::string transform = fmt::format("{} translate({} {})", group.attribute("transform").value(),
                                              group.attribute("x").as_string("0"), group.attribute("y").as_string("0"));
    for (const char* name : {"x", "y", "transform"}) {
        group.remove_attribute(name);
    }
    group.append_attribute("transform") = trim(transform).c_str();
}

/// Puts a shape that carries our attributes into a group that takes them over.
pugi::xml_node wrapIfObject(pugi::xml_node element) {
    const auto isOurs = [](pugi::xml_attribute attribute) { return vg::isSymbolAttribute(attribute.name()); };
    if (vg::isTextField(element) || std::none_of(element.attributes_begin(), element.attributes_end(), isOurs)) {
        return element;
    }
    // The group takes the shape's place among its siblings, which keeps the drawing order.
    // `transform` moves along, so that the object is placed as a whole, while paint such as `fill`
    // stays on the shape.
    pugi::xml_node group = element.parent().insert_child_before("g", element);
    moveAttributes(element, group,
                   [](std::string_view name) { return vg::isSymbolAttribute(name) || name == "transform"; });
    group.append_move(element);
    return group;
}

/// A nested symbol's atlases and row layouts are baked from its own file, not once more from each user.
void dropBakeRequests(pugi::xml_node element) {
    element.remove_attribute("atlas");
    element.remove_attribute("layout");
    for (const pugi::xml_node child : element.children()) {
        dropBakeRequests(child);
    }
}

/// Sets the parameters that `piece` declares, from the attributes of `use` or their defaults, and returns their names.
std::set<std::string, std::less<>> bindParameters(pugi::xml_node piece, pugi::xml_node use, Parameters& parameters) {
    // Values given by `use` are worked out with this copy, in the user's terms: `h="{w}"` means
    // the user's `w`, even if the piece has just set a `w` of its own.
    const Parameters outer = parameters;
    std::set<std::string, std::less<>> names;
    for (const std::string& declaration : split(piece.attribute("params").value(), ";")) {
        const std::size_t sign = declaration.find('=');
        const std::string name(trim(declaration.substr(0, sign)));
        if (name.empty()) {
            continue;
        }
        if (const pugi::xml_attribute given = use.attribute(name.c_str())) {
            parameters.set(name, outer.substitute(given.value()));
        } else if (sign != std::string::npos) {
            // A default sees the parameters set before it: in `w=10; h={w*2}` the height follows
            // the width, which would not work the other way round.
            parameters.set(name, parameters.substitute(trim(declaration.substr(sign + 1))));
        } else {
            throw BakeError(fmt::format("#{} needs the parameter \"{}\"", piece.attribute("id").value(), name));
        }
        names.insert(name);
    }
    return names;
}

} // namespace

pugi::xml_document SymbolExpander::expand(SourceTree& tree, const SourceFile& file) {
    SymbolExpander expander(tree);
    pugi::xml_document result;
    pugi::xml_node root = result.append_child("svg");
    expander._defs = root.append_child("defs");

    Scope scope{&file, {}};
    // There is no `<use>` at this level, so each parameter that the file's root declares needs a
    // default, or this throws.
    bindParameters(file.root(), {}, scope.parameters);
    expander.copyStyles(scope);
    for (const pugi::xml_attribute attribute : file.root().attributes()) {
        expander.copyAttribute(attribute, root, scope);
    }
    expander.copyChildren(file.root(), root, scope);
    return result;
}

void SymbolExpander::copyStyles(const Scope& scope) {
    // The nearest file comes last, so that its rules win.
    const std::vector<const SourceFile*>& kits = _tree.kitsOf(*scope.file);
    std::vector<const SourceFile*> files(kits.rbegin(), kits.rend());
    files.push_back(scope.file);
    for (const SourceFile* file : files) {
        // This runs again for every `<use>`, and the set lets a file's rules in only once. The
        // file is entered before its rules are copied, because a link in them can lead back here.
        if (!_styledFiles.insert(file).second) {
            continue;
        }
        for (const pugi::xpath_node& style : file->root().select_nodes("style | defs/style")) {
            // The rules do not go through `substitute`, since their braces are CSS blocks; only
            // `url(#...)` links are replaced. The scope has no parameters, as this one copy serves
            // every user of the file.
            const std::string rules = withDefinitions(style.node().text().get(), Scope{file, {}});
            _defs.append_child("style").text() = rules.c_str();
        }
    }
}

void SymbolExpander::copyChildren(pugi::xml_node source, pugi::xml_node target, const Scope& scope) {
    // Elsewhere text is dropped, and with it the white space between elements that the parser
    // keeps.
    const bool holdsText = isOneOf(source.name(), {"text", "tspan", "textPath"});
    for (const pugi::xml_node child : source.children()) {
        if (child.type() != pugi::node_element) {
            if (holdsText) {
                target.append_child(pugi::node_pcdata).set_value(scope.parameters.substitute(child.value()).c_str());
            }
        } else if (child.attribute("repeat")) {
            copyRepeated(child, target, scope);
        } else if (!isDefinition(child) && !child.attribute("params")) {
            // Definitions and templates with `params` do not get here; they are copied when a link
            // or a `<use>` names them.
            copyElement(child, target, scope);
        }
    }
}

void SymbolExpander::copyRepeated(pugi::xml_node source, pugi::xml_node parent, const Scope& scope) {
    const std::string text = scope.parameters.substitute(source.attribute("repeat").value());
    const std::size_t sign = text.find('=');
    // `n=0..7` counts with `n`, plain `0..7` with `i`. Each end may be an expression, and a range
    // such as `3..2` makes no copy.
    const std::string counter = sign == std::string::npos ? "i" : std::string(trim(text.substr(0, sign)));
    const std::vector<std::string> ends = split(sign == std::string::npos ? text : text.substr(sign + 1), "..");
    if (ends.size() != 2) {
        throw BakeError(fmt::format("repeat=\"{}\" is not a range like 0..7", text));
    }
    const int first = toInt(scope.parameters.evaluate(ends[0]));
    const int last = toInt(scope.parameters.evaluate(ends[1]));
    // The sum is done in `long long`, because the difference of two ints can overflow an int.
    if (0LL + last - first >= MAX_REPEATS) {
        throw BakeError(fmt::format("repeat=\"{}\" is too long", text));
    }
    // One copy of the scope serves all turns, as each overwrites the counter; the caller's
    // parameters stay as they were.
    Scope turn = scope;
    for (int index = first; index <= last; ++index) {
        turn.parameters.set(counter, std::to_string(index));
        copyElement(source, parent, turn);
    }
}

pugi::xml_node SymbolExpander::copyElement(pugi::xml_node source, pugi::xml_node parent, const Scope& scope) {
    if (++_depth > MAX_DEPTH) {
        throw BakeError("a piece or symbol uses itself");
    }
    const std::string_view tag = source.name();
    const bool isFileRoot = source == scope.file->root();
    pugi::xml_node copy;
    // A clip path may hold no group, so there a <use> stays what it is.
    if (tag == "use" && std::string_view(parent.name()) != "clipPath") {
        copy = copyUse(source, parent, scope);
    } else {
        copy = parent.append_child(isFileRoot || tag == "symbol" ? "g" : source.name());
        for (const pugi::xml_attribute attribute : source.attributes()) {
            // The root of a file becomes a group inside another drawing, so its own place, size
            // and name are left out; the group made for the `<use>` carries those of the user.
            if (!isFileRoot || !isOneOf(attribute.name(), {"x", "y", "name", "width", "height"})) {
                copyAttribute(attribute, copy, scope);
            }
        }
        copyChildren(source, copy, scope);
    }
    // The group of a `<use>` still has `x` and `y` as plain attributes, which mean nothing on a
    // `<g>`. Other elements may come back wrapped, so callers must go on with the returned node.
    // Inside definitions nothing is wrapped, as a clip path may hold no group.
    if (std::string_view(copy.name()) == "g") {
        foldPositionIntoTransform(copy);
    } else if (!isInsideDefinition(copy)) {
        copy = wrapIfObject(copy);
    }
    --_depth;
    return copy;
}

pugi::xml_node SymbolExpander::copyUse(pugi::xml_node use, pugi::xml_node parent, const Scope& scope) {
    const pugi::xml_attribute symbolName = use.attribute("symbol");
    Piece piece{};
    if (symbolName) {
        const SourceFile& file = _tree.symbol(scope.parameters.substitute(symbolName.value()), *scope.file);
        piece = {file.root(), &file};
    } else {
        const char* link = use.attribute("href").as_string(use.attribute("xlink:href").value());
        piece = findPiece(idInLink(scope.parameters.substitute(link)), scope);
    }
    // The piece starts with all parameters of its user and sets its own on top. The pointer to
    // `scope` holds because `inner` does not outlive this call.
    Scope inner{piece.file, scope.parameters, &scope};
    const auto parameterNames = bindParameters(piece.element, use, inner.parameters);
    copyStyles(inner);

    pugi::xml_node group = parent.append_child("g");
    for (const pugi::xml_attribute attribute : use.attributes()) {
        // Attributes that served as parameters are used up. The rest were written in the user's
        // file, so they are read with `scope` and not with `inner`.
        if (attribute != symbolName && !isLink(attribute.name()) && !parameterNames.contains(attribute.name())) {
            copyAttribute(attribute, group, scope);
        }
    }
    const pugi::xml_node content = copyElement(piece.element, group, inner);
    // Must come before the merge below: only `content` and what is under it are cleared, so a
    // request already moved to the group would stay.
    if (symbolName) {
        dropBakeRequests(content);
    }
    // The named <use> and the piece that says what kind of thing it is are one object, not two.
    if (vg::isObject(group) && !vg::isTextField(content)) {
        moveAttributes(content, group, [](std::string_view name) {
            return vg::isSymbolAttribute(name) && !isOneOf(name, {"on", "keys", "pivot", "state"});
        });
    }
    return group;
}

void SymbolExpander::copyAttribute(pugi::xml_attribute attribute, pugi::xml_node target, const Scope& scope) {
    const std::string_view name = attribute.name();
    if (isAboutFile(name) || isOneOf(name, {"id", "params", "repeat"})) {
        return;
    }
    // Parameters go first, because a link or an id may be made from them. The check then sees the
    // filled-in value, still with the ids of the source.
    const std::string value = scope.parameters.substitute(attribute.value());
    checkArtworkAttribute(name, value);
    if (isLink(name)) {
        // Both spellings of a link come out as `xlink:href`.
        target.append_attribute("xlink:href") = ("#" + define(idInLink(value), scope)).c_str();
    } else {
        target.append_attribute(attribute.name()) = withDefinitions(value, scope).c_str();
    }
}

SymbolExpander::Piece SymbolExpander::findPiece(std::string_view id, const Scope& scope) {
    // A template may be handed the id of something that only its user sees.
    for (const Scope* viewer = &scope; viewer; viewer = viewer->user) {
        // The file comes before its kits and those come nearest first, so a nearer id hides the
        // same id further away.
        std::vector<const SourceFile*> files{viewer->file};
        std::ranges::copy(_tree.kitsOf(*viewer->file), std::back_inserter(files));
        for (const SourceFile* file : files) {
            if (const auto found = file->elementsById.find(id); found != file->elementsById.end()) {
                return {found->second, file};
            }
        }
    }
    throw BakeError(fmt::format("nothing has the id \"{}\"", id));
}

std::string SymbolExpander::define(std::string_view id, const Scope& scope) {
    const Piece piece = findPiece(id, scope);
    Scope inner{piece.file, scope.parameters, &scope};
    bindParameters(piece.element, {}, inner.parameters);
    // Copied before it is known to be new, because only the finished copy, with its parameters
    // filled in, can be compared.
    pugi::xml_node definition = copyElement(piece.element, _defs, inner);

    // Ids are given afresh, so that files cannot clash and each use of a template can have a gradient of its own.
    const std::string freshId = fmt::format("d{}", _idsByDefinition.size());
    // The text is taken while the copy has no id, so that equal definitions match: a second
    // gradient with the same stops gets d0 back and its copy is removed, while one with another
    // colour becomes d1.
    const auto [entry, isNew] = _idsByDefinition.emplace(toXmlText(definition), freshId);
    if (isNew) {
        definition.prepend_attribute("id") = freshId.c_str();
    } else {
        _defs.remove_child(definition);
    }
    return entry->second;
}

std::string SymbolExpander::withDefinitions(std::string text, const Scope& scope) {
    constexpr std::string_view OPENING = "url(#";
    for (std::size_t at = text.find(OPENING); at != std::string::npos; at = text.find(OPENING, at)) {
        at += OPENING.size();
        const std::size_t length = text.find(')', at) - at;
        // `url(#sky)` becomes, say, `url(#d3)`. `at` then stands on the new id, past the opening,
        // so the next search cannot find the same link again.
        text.replace(at, length, define(text.substr(at, length), scope));
    }
    return text;
}

} // namespace vesko::bake
