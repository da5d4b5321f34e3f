/*
 * Keeps one object per set of services that carries the hosting world and turns the module's texts
 * into translated ones. A text goes to the world's engine when there is one, and numbered
 * arguments are put into the answer afterwards.
 */
#include "module/party/halloween2011/util/CommonAD.h"

#include "module/party/halloween2011/host/ITEngine.h"
#include "platform/core/Services.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"

#include <fmt/core.h>

namespace vesko::halloween {

namespace {

/// A placeholder is any one character in square brackets.
std::size_t countPlaceholders(std::string_view text) {
    const std::u32string characters = utf8::decode(text);
    std::size_t count = 0;
    for (std::size_t at = 0; at + 2 < characters.size(); ++at) {
        if (characters[at] == '[' && characters[at + 2] == ']') {
            ++count;
            // With the loop's own step this jumps past the closing bracket, so "[0][1]" matches at
            // 0 and 3.
            at += 2;
        }
    }
    return count;
}

} // namespace

CommonAD& CommonAD::GET() {
    Services& services = Services::current();
    CommonAD* found = services.find<CommonAD>();
    // The default constructor is private, so the temporary is built here, where it can be reached,
    // and make_shared only copies or moves it.
    return found ? *found : services.provide(std::make_shared<CommonAD>(CommonAD()));
}

std::string CommonAD::translate(std::string_view text) const {
    ITEngine* engine = worldModule() ? worldModule()->getTEngine() : nullptr;
    return engine ? engine->getTextFromOldText(text) : std::string(text);
}

std::string CommonAD::getText(std::string_view text, const std::vector<std::optional<std::string>>& arguments) const {
    std::string answer = translate(text);
    // With the text "[0] of [1]" and three arguments, used is 2 and the third is ignored. An
    // argument without a value leaves its "[n]" standing.
    const std::size_t used = std::min(countPlaceholders(text), arguments.size());
    for (std::size_t index = 0; index < used; ++index) {
        if (arguments[index])
            answer = replaceFirst(answer, fmt::format("[{}]", index), *arguments[index]);
    }
    return answer;
}

void CommonAD::replaceTextField(vg::TextField& field) const {
    field.setText(translate(field.text()));
}

} // namespace vesko::halloween
