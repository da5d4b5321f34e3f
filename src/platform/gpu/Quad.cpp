/*
 * Hands the quad's rectangle and colour to the renderer, which applies its current transform,
 * alpha and clip.
 */
#include "platform/gpu/Quad.h"

#include "platform/gpu/Renderer.h"

namespace vesko {

void Quad::draw(Renderer& renderer) {
    renderer.fillRect(_area, _color);
}

} // namespace vesko
