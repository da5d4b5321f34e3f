#pragma once

#include "module/party/halloween2011/host/IWorldModule.h"
#include "platform/vg/TextField.h"

namespace vesko::halloween {

/// What all modules share: the hosting world, and its translations. Without a world, texts stay as they are.
class CommonAD {
public:
    static CommonAD& GET();

    /// The host's record of the classes that were loaded with the module.
    void setApplicationDomain(std::any definitions) { _definitions = std::move(definitions); }
    const std::any& applicataionDomain() const { return _definitions; }

    void setWorldModule(IWorldModule* world) { _worldModule = world; }
    IWorldModule* worldModule() const { return _worldModule.get(); }

    /// The translation of `text`, with "[0]", "[1]", ... filled in. Only as many arguments are used as `text` itself
    /// has placeholders.
    std::string getText(std::string_view text, const std::vector<std::optional<std::string>>& arguments = {}) const;
    void replaceTextField(vg::TextField& field) const;

private:
    CommonAD() = default;

    std::string translate(std::string_view text) const;

    Weak<IWorldModule> _worldModule;
    std::any _definitions;
};

} // namespace vesko::halloween
