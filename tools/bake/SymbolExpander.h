#pragma once

#include "bake/Parameters.h"
#include "bake/SourceTree.h"

#include <set>

namespace vesko::bake {

/// Writes a source out in the plain, self-contained form that `vg::readSymbol` reads: kit pieces, templates, repeats
/// and nested symbols are copied in, the gradients and filters that they need are gathered in one `<defs>`, and every
/// object is a `<g>` or a `<text>`.
class SymbolExpander {
public:
    /// Throws `BakeError`.
    static pugi::xml_document expand(SourceTree& tree, const SourceFile& file);

private:
    /// What an element can see: its file, its parameters, and the scope of the `<use>` that brought it in.
    struct Scope {
        const SourceFile* file;
        Parameters parameters;
        const Scope* user = nullptr;
    };
    struct Piece {
        pugi::xml_node element;
        const SourceFile* file;
    };

    explicit SymbolExpander(SourceTree& tree) : _tree(tree) {}

    void copyStyles(const Scope& scope);
    void copyChildren(pugi::xml_node source, pugi::xml_node target, const Scope& scope);
    void copyRepeated(pugi::xml_node source, pugi::xml_node parent, const Scope& scope);
    pugi::xml_node copyElement(pugi::xml_node source, pugi::xml_node parent, const Scope& scope);
    pugi::xml_node copyUse(pugi::xml_node use, pugi::xml_node parent, const Scope& scope);
    void copyAttribute(pugi::xml_attribute attribute, pugi::xml_node target, const Scope& scope);

    Piece findPiece(std::string_view id, const Scope& scope);
    /// Adds the gradient, filter or other definition `id` to the result and returns its id there.
    std::string define(std::string_view id, const Scope& scope);
    std::string withDefinitions(std::string text, const Scope& scope);

    SourceTree& _tree;
    pugi::xml_node _defs;
    std::map<std::string, std::string> _idsByDefinition;
    std::set<const SourceFile*> _styledFiles;
    int _depth = 0;
};

} // namespace vesko::bake
