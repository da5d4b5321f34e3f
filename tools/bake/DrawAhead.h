#pragma once

#include "display/Archive.h"

namespace vesko::bake {

/// The drawings of the art that the client draws the same on every run, as entries of `EmbeddedRendering`: every
/// room's objects, and each symbol of `list` as the client draws it. `art` is the archive that the client links,
/// and is where the symbols are read from, so that the drawings are of the very documents that the client draws.
///
/// A line of the list is a kind, a symbol's name and a scale; `#` starts a comment. The kinds are `image` (no margin),
/// `texture` (the margin of a texture or a button), `sprite` (its parts become objects of their own), `button` (both
/// states of a two-state button) and `drawing` (drawn at its origin as it is). Throws `BakeError` for a line that
/// cannot be read or names no symbol.
Archive::Files drawAhead(std::string_view art, std::string_view list);

} // namespace vesko::bake
