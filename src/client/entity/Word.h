#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// A word of the chat dictionary.
struct Word final : Record<Word> {
    static constexpr std::string_view TAG = "wd";

    int id = 0;
    OptionalText wordValue;
    OptionalText wordType;
    int ordering = 0;
    OptionalText replacementValue;
    OptionalText region;
    OptionalText description;

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("wv", self.wordValue);
        form.attribute("wy", self.wordType);
        form.attribute("or", self.ordering);
        form.attribute("rs", self.replacementValue);
        form.attribute("rg", self.region);
        form.bodyWrittenAs("body", self.description);
    }
};

} // namespace vesko
