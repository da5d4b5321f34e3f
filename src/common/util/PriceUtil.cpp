/*
 * Amounts become comma-grouped text, which can go straight into a text field.
 */
#include "common/util/PriceUtil.h"

#include "platform/gpu/TextField.h"

namespace vesko::PriceUtil {

std::string onGetPriceStr(int amount) {
    constexpr int GROUP = 3;
    std::string text = std::to_string(amount);
    if (amount < 0)
        return text;
    // Going from the right keeps the positions still to come valid: 1234567 gets commas at 4, then
    // at 1.
    for (int position = static_cast<int>(text.size()) - GROUP; position > 0; position -= GROUP)
        text.insert(position, 1, ',');
    return text;
}

void onShowPrice(const std::shared_ptr<TextField>& field, int amount) {
    if (field)
        field->setText(onGetPriceStr(amount));
}

} // namespace vesko::PriceUtil
