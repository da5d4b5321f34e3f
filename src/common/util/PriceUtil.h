#pragma once

#include <memory>
#include <string>

namespace vesko {
class TextField;
}

namespace vesko::PriceUtil {

/// "1,234,567". Amounts below 1000, the negative ones among them, get no separator.
std::string onGetPriceStr(int amount);
/// A null field is ignored.
void onShowPrice(const std::shared_ptr<TextField>& field, int amount);

} // namespace vesko::PriceUtil
