#pragma once

#include <string>
#include <string_view>

namespace vesko {

/// A web address, and the only way to build one: a trusted base, then outside text, which is percent-encoded.
///
///     Address(LorvaneConfig::revisionPath()).path(asset.pathUrl).query(sessionTag)
///
/// A scheme other than http or https, a ".." segment, a control character or anything that would change the host
/// makes the address invalid for good. Loading an invalid address fails like any other download.
class Address {
public:
    Address() = default;
    /// `base` comes from the settings or from our own code, never from a server.
    explicit Address(std::string_view base);

    /// Appends to the path as it stands; slashes separate folders.
    [[nodiscard]] Address path(std::string_view text) const;
    /// Appends a slash and one file or folder name, in which a slash is just a character.
    [[nodiscard]] Address segment(std::string_view name) const;
    /// Appends "?text" or "&text".
    [[nodiscard]] Address query(std::string_view text) const;
    [[nodiscard]] Address query(std::string_view name, std::string_view value) const;

    bool valid() const { return !_text.empty(); }
    /// Empty when invalid.
    const std::string& text() const { return _text; }
    /// Without the port.
    std::string_view host() const;

    bool operator==(const Address&) const = default;

private:
    std::string_view authority() const;
    Address withPath(std::string_view raw, std::string_view encoded) const;
    Address withQuery(std::string_view encoded) const;

    std::string _text;
};

} // namespace vesko
