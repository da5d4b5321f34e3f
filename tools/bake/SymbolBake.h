#pragma once

#include "bake/SymbolSource.h"
#include "display/Archive.h"

namespace vesko::bake {

/// The archive entries that a source makes: its symbol or picture, its layouts with their pieces, and its atlas sets.
/// They are written by the client's own layout writer and atlas builder, in the running `Services`' data folder.
/// Throws `BakeError` and `AtlasError`.
Archive::Files bakeSymbol(const SymbolSource& source);

} // namespace vesko::bake
