#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// A date and a time of day.
struct SimpleDate final : Record<SimpleDate> {
    static constexpr std::string_view TAG = "dte";

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    static void describe(auto& form, auto& self) {
        form.attribute("yr", self.year);
        form.attribute("mn", self.month);
        form.attribute("dy", self.day);
        form.attribute("hd", self.hour);
        form.attribute("mi", self.minute);
    }
};

} // namespace vesko
