/*
 * Builds colour matrices for saturation and brightness and joins two into one, so that a single
 * pass can do the work of both.
 */
#include "platform/gpu/ColorMatrixFilter.h"

namespace vesko {

namespace {

constexpr int CHANNELS = 3;
constexpr int OFFSET = 3;
/// How bright red, green and blue look.
constexpr std::array<double, CHANNELS> LUMA{0.299, 0.587, 0.114};

} // namespace

ColorMatrixFilter ColorMatrixFilter::saturation(double amount) {
    ColorMatrixFilter filter;
    for (int row = 0; row < CHANNELS; ++row) {
        for (int column = 0; column < CHANNELS; ++column) {
            const double own = row == column ? 1 + amount : 0;
            // The three luma weights add up to 1, so each row does too and greys stay as they are.
            // At -1 every row becomes the luma weights alone, which makes the channels equal.
            filter.rows[row][column] = static_cast<float>(own - amount * LUMA[column]);
        }
    }
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::brightness(double amount) {
    ColorMatrixFilter filter;
    for (auto& row : filter.rows)
        row[OFFSET] = static_cast<float>(amount);
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::then(const ColorMatrixFilter& next) const {
    ColorMatrixFilter both;
    for (int row = 0; row < CHANNELS; ++row) {
        for (int column = 0; column <= OFFSET; ++column) {
            // This filter's offset passes through the weights of next: 0.2 followed by a halving
            // gives 0.1, plus next's own offset.
            float sum = column == OFFSET ? next.rows[row][OFFSET] : 0;
            for (int channel = 0; channel < CHANNELS; ++channel)
                sum += next.rows[row][channel] * rows[channel][column];
            both.rows[row][column] = sum;
        }
    }
    return both;
}

} // namespace vesko
