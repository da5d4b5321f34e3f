#pragma once

#include "platform/gpu/ColorMatrixFilter.h"

namespace vesko {

/// The program that draws the batches, with or without a colour matrix, into the frame or into a picture that the GPU
/// keeps. It ends with its GL context.
class Shader {
public:
    enum Attribute : unsigned { POSITION, TEXTURE_POINT, COLOR, MODE };

    explicit Shader(bool withColorMatrix, bool intoPicture = false);

    void use(int frameWidth, int frameHeight, const ColorMatrixFilter& colors) const;

private:
    unsigned _program;
    int _frameSize;
    int _colorRows;
};

} // namespace vesko
