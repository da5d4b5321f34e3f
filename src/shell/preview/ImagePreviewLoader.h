#pragma once

#include "platform/core/EventDispatcher.h"

namespace vesko {

class Bitmap;
class LoadItem;

struct PreviewPicture {
    /// Null with `ERROR`.
    std::shared_ptr<Bitmap> png;
    std::string username;
};

/// Fetches one player's picture from the preview server, and sends one of its two events. It keeps itself alive until
/// then.
class ImagePreviewLoader final : public EventDispatcher {
public:
    static constexpr std::string_view MODE_BUDDY = "MODE_BUDDY";
    static constexpr std::string_view MODE_IDFONE = "MODE_IDFONE";

    static constexpr EventKey<PreviewPicture> COMPLETE{"complete"};
    static constexpr EventKey<PreviewPicture> ERROR{"ERROR"};

    void start(std::string username, std::string_view mode = MODE_BUDDY);

private:
    void onDone(const LoadItem& item);

    std::string _username;
};

} // namespace vesko
