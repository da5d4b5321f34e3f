/*
 * Carries a mail's type, read flag, id, sender and date as attributes, and its text as the body.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One mail message.
struct Message final : Record<Message> {
    static constexpr std::string_view TAG = "msg";

    int type = 0;
    bool hasRead = false;
    OptionalText id;
    OptionalText fromId;
    OptionalText sentDate;
    OptionalText textContent;

    static void describe(auto& form, auto& self) {
        form.attribute("ty", self.type);
        form.attribute("rd", self.hasRead);
        form.attribute("id", self.id);
        form.attribute("fi", self.fromId);
        form.attribute("sd", self.sentDate);
        // Comes last because Record.h asks describe() to list attributes first.
        form.bodyWrittenAs("body", self.textContent);
    }
};

} // namespace vesko
