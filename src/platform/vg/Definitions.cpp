/*
 * Cuts a symbol's definitions into entries once, then picks out those that a piece of markup
 * needs. The constructor turns a style sheet into rules, and stores other elements as markup with
 * the links and classes found in it and an index from id to entry. `usedBy` starts from the links
 * and classes of the given markup and lets each kept entry or rule add its own, until a round adds
 * nothing. References are found by searching text, so the same helpers serve markup and CSS.
 */
#include "platform/vg/Definitions.h"

#include "platform/core/Text.h"
#include "platform/io/Xml.h"

#include <algorithm>

namespace vesko::vg {
namespace {

constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";

/// The ids after each `opening` in `text`, up to `closing`.
void collectAfter(std::string_view text, std::string_view opening, char closing,
                  std::set<std::string, std::less<>>& into) {
    // Each search starts just past the last opening, so `url(#a) url(#b)` gives `a` and `b`. An
    // opening that is never closed ends the scan.
    for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
        at += opening.size();
        const std::size_t end = text.find(closing, at);
        if (end == std::string_view::npos) {
            return;
        }
        into.emplace(trimmed(text.substr(at, end - at)));
    }
}

void collectLinks(std::string_view text, std::set<std::string, std::less<>>& into) {
    collectAfter(text, "url(#", ')', into);
    collectAfter(text, "href=\"#", '"', into);
}

void collectClasses(std::string_view markup, std::set<std::string, std::less<>>& into) {
    constexpr std::string_view OPENING = "class=\"";
    for (std::size_t at = markup.find(OPENING); at != std::string_view::npos; at = markup.find(OPENING, at)) {
        at += OPENING.size();
        // Without a closing quote `end` is `npos`, and `substr` then takes all that is left.
        const std::size_t end = markup.find('"', at);
        for (const std::string& word : split(markup.substr(at, end - at), " ")) {
            if (!trimmed(word).empty()) {
                into.emplace(trimmed(word));
            }
        }
    }
}

// Run before the split into rules, as a brace or comma in a comment would cut a rule in the wrong
// place.
std::string withoutComments(std::string_view css) {
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = css.find("/*"); at != std::string_view::npos; at = css.find("/*", from)) {
        text += css.substr(from, at - from);
        const std::size_t end = css.find("*/", at + 2);
        // A comment that is never closed swallows the rest of the sheet.
        from = end == std::string_view::npos ? css.size() : end + 2;
    }
    return text += css.substr(std::min(from, css.size()));
}

/// The classes that a selector such as `.label.white` or `.panel text` asks of the elements that it picks.
std::set<std::string, std::less<>> classesOfSelector(std::string_view selector) {
    std::set<std::string, std::less<>> classes;
    // `.label.white` gives {label, white} and `.panel text` gives {panel}. A selector without
    // classes, such as `text`, gives an empty set, which later fits any markup.
    for (std::size_t at = selector.find('.'); at != std::string_view::npos; at = selector.find('.', at)) {
        ++at;
        const std::size_t end = std::min(selector.find_first_not_of(NAME_CHARACTERS, at), selector.size());
        if (end > at) {
            classes.emplace(selector.substr(at, end - at));
        }
        at = end;
    }
    return classes;
}

// Needs both ranges sorted alike, which the sets guarantee. An empty `some` is always included.
template <class Words>
bool includes(const Words& all, const Words& some) {
    return std::ranges::includes(all, some);
}

} // namespace

Definitions::Definitions(pugi::xml_node root) {
    std::string all;
    for (const pugi::xml_node defs : root.children("defs")) {
        all += toXmlText(defs);
        for (const pugi::xml_node element : defs.children()) {
            if (element.type() != pugi::node_element) {
                continue;
            }
            Entry entry;
            if (std::string_view(element.name()) == "style") {
                entry.isStyle = true;
                // Each piece is a rule short of its closing brace: `.a,.b{fill:url(#g)}` arrives
                // as `.a,.b{fill:url(#g)`, and yields the selectors {a} and {b} and the link g.
                // What follows the last brace has no `{` and is skipped.
                for (const std::string& piece : split(withoutComments(element.text().get()), "}")) {
                    const std::size_t brace = piece.find('{');
                    if (brace == std::string::npos) {
                        continue;
                    }
                    Rule rule{.text = trim(piece) + "}"};
                    for (const std::string& selector : split(piece.substr(0, brace), ",")) {
                        rule.selectors.push_back(classesOfSelector(selector));
                    }
                    collectLinks(piece.substr(brace), rule.links);
                    entry.rules.push_back(std::move(rule));
                }
            } else {
                entry.markup = toXmlText(element);
                collectLinks(entry.markup, entry.links);
                collectClasses(entry.markup, entry.classes);
                // Ids deep inside a definition count too, and lead to the whole top-level element.
                // `_entries.size()` is the index that this entry gets when it is pushed below, so
                // nothing may be pushed in between.
                for (const pugi::xpath_node& named : element.select_nodes("descendant-or-self::*[@id]")) {
                    // `emplace` leaves an id that is already known with its first entry.
                    _entryOfId.emplace(named.node().attribute("id").value(), _entries.size());
                }
            }
            _entries.push_back(std::move(entry));
        }
    }
    _all = std::make_shared<const std::string>(std::move(all));
}

std::shared_ptr<const std::string> Definitions::usedBy(std::string_view markup) const {
    Words links;
    Words classes;
    collectLinks(markup, links);
    collectClasses(markup, classes);
    std::vector<bool> keptEntries(_entries.size());
    std::vector<std::vector<bool>> keptRules(_entries.size());
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        keptRules[index].resize(_entries[index].rules.size());
    }

    // What is kept can bring in more: a gradient that takes another's stops, a rule that names a gradient.
    for (bool grew = true; grew;) {
        grew = false;
        // Walks a copy, because the body inserts into `links`; what it adds is looked up in the
        // next round.
        for (const std::string& link : Words(links)) {
            const auto found = _entryOfId.find(link);
            if (found == _entryOfId.end() || keptEntries[found->second]) {
                continue;
            }
            const Entry& entry = _entries[found->second];
            keptEntries[found->second] = true;
            links.insert(entry.links.begin(), entry.links.end());
            classes.insert(entry.classes.begin(), entry.classes.end());
            grew = true;
        }
        for (std::size_t index = 0; index < _entries.size(); ++index) {
            for (std::size_t number = 0; number < _entries[index].rules.size(); ++number) {
                const Rule& rule = _entries[index].rules[number];
                // One fitting selector is enough. Classes are pooled over all the markup, so
                // `.a.b` is kept even when `a` and `b` sit on different elements: this may keep a
                // rule too many, but does not drop one for that reason.
                if (keptRules[index][number] || std::ranges::none_of(rule.selectors, [&](const Words& needs) {
                        return includes(classes, needs);
                    })) {
                    continue;
                }
                keptRules[index][number] = true;
                links.insert(rule.links.begin(), rule.links.end());
                grew = true;
            }
        }
    }

    std::string used = "<defs>";
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const Entry& entry = _entries[index];
        if (!entry.isStyle) {
            used += keptEntries[index] ? entry.markup : "";
            continue;
        }
        std::string rules;
        for (std::size_t number = 0; number < entry.rules.size(); ++number) {
            if (keptRules[index][number]) {
                rules += entry.rules[number].text + "\n";
            }
        }
        if (!rules.empty()) {
            // The parser had decoded the sheet's text, so a selector such as `a > b` must be
            // escaped again to be markup.
            used += "<style>" + escapeXml(rules) + "</style>";
        }
    }
    // When nothing is kept this is an empty `<defs>` element, not null.
    return std::make_shared<const std::string>(used + "</defs>");
}

} // namespace vesko::vg
