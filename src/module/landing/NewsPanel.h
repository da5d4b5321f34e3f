#pragma once

#include "platform/core/Task.h"
#include "platform/gpu/Sprite.h"

namespace vesko {

class Image;
class LoadItem;

/// The landing page's slide show, downloaded from the content server. A slide that cannot be had is left out, and
/// without any the frame stays empty.
class NewsPanel final : public Sprite {
public:
    NewsPanel();

    /// The download begins a second later, by when the session tag is known.
    void start();

private:
    struct Slide {
        std::shared_ptr<Image> picture;
        std::shared_ptr<Image> plainDot;
        std::shared_ptr<Image> highlightedDot;
    };

    void loadList();
    void onList(const LoadItem& list);
    void onAllLoaded();
    void addDots();
    void onArrow(Event& event);
    void step(int by);

    double _duration = 1;
    std::vector<std::shared_ptr<LoadItem>> _downloads;
    std::vector<Slide> _slides;
    int _index = -1;
    TaskHandle _rotation;
};

} // namespace vesko
