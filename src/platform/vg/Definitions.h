#pragma once

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vesko::vg {

/// The gradients, filters, clips and style rules of one symbol. The SVG library reads every definition of a
/// document, used or not, so each piece of artwork is drawn with only those that it needs.
class Definitions {
public:
    Definitions() = default;
    /// From the `<defs>` elements of the symbol's root.
    explicit Definitions(pugi::xml_node root);

    /// All of them, as markup.
    const std::shared_ptr<const std::string>& all() const { return _all; }
    /// Those that `markup` refers to, by link or by class, and those that they refer to in turn; in the order of
    /// the symbol, so that the cascade of style rules is unchanged.
    std::shared_ptr<const std::string> usedBy(std::string_view markup) const;

private:
    using Words = std::set<std::string, std::less<>>;

    struct Rule {
        std::string text;
        /// For each selector of the rule, the classes that an element needs for it to apply.
        std::vector<Words> selectors;
        Words links;
    };

    /// A definition with its ids, or a style sheet with its rules.
    struct Entry {
        std::string markup;
        Words links;
        Words classes;
        std::vector<Rule> rules;
        bool isStyle = false;
    };

    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _entryOfId;
    std::shared_ptr<const std::string> _all = std::make_shared<const std::string>();
};

} // namespace vesko::vg
