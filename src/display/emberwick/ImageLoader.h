#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/core/Signal.h"
#include "platform/io/Folder.h"

namespace vesko {

/// Loads one picture file between frames. A loader that is dropped reports nothing.
class ImageLoader : public Object {
public:
    explicit ImageLoader(std::string id) : _id(std::move(id)) {}

    void load(const Folder& folder, const std::string& fileName);

    Signal<const std::string&, const Bitmap&> complete;
    Signal<const std::string&> failed;

private:
    std::string _id;
};

} // namespace vesko
