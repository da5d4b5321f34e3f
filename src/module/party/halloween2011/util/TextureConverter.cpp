/*
 * Passes the module's pictures to the converter shared with the host, and supplies the module's
 * own scale factor for images. Textures are made without that factor.
 */
#include "module/party/halloween2011/util/TextureConverter.h"

#include "display/TextureConverter.h"
#include "platform/core/Services.h"

namespace vesko::halloween::TextureConverter {

namespace {

/// The module's own: a host's setting must not change its pictures.
struct Resolution {
    double factor = 1;
};

} // namespace

double scaleFactor() {
    return instance<Resolution>().factor;
}

void setScaleFactor(double factor) {
    instance<Resolution>().factor = factor;
}

std::shared_ptr<Texture> convert2Texture(const vg::DisplayObject& object) {
    // The leading vesko is needed: a plain TextureConverter would name this namespace, and the
    // function would call itself.
    return vesko::TextureConverter::convert2Texture(object);
}

std::shared_ptr<Image> generateImage(const vg::DisplayObject& object) {
    return vesko::TextureConverter::generateImage(object, scaleFactor());
}

} // namespace vesko::halloween::TextureConverter
