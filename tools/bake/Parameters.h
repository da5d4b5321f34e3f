#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vesko::bake {

/// The values that `{...}` stands for inside a template or a repeated element.
class Parameters {
public:
    void set(std::string_view name, std::string value) { _values[std::string(name)] = std::move(value); }

    /// `text` with every `{parameter}` and `{arithmetic}` replaced by its value. Throws `BakeError`.
    std::string substitute(std::string_view text) const;

    /// The value of an arithmetic expression over the parameters. Throws `BakeError`.
    double evaluate(std::string_view expression) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace vesko::bake
