/*
 * Answers requests for animations with at most one callback each. `getMovieClip` lists the request
 * and starts a load, whose end, good or bad, arrives in `finish`; that takes the request off the
 * list and falls back on `build` when the load gave no such clip. Collections of built sets gather
 * in a second list until `purgeCollection` disposes them.
 */
#include "display/emberwick/EmberWickManager.h"

#include "display/emberwick/AtlasError.h"
#include "display/emberwick/Emberwick.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

#include <utility>

namespace vesko {

struct EmberWickManager::Request {
    std::shared_ptr<vg::Clip> source;
    std::string name;
    Owner owner;
    Callback callback;
    int fps;
    double scale;
    std::shared_ptr<Emberwick> loader;
};

EmberWickManager& EmberWickManager::i() {
    return instance<EmberWickManager>();
}

void EmberWickManager::getMovieClip(std::shared_ptr<vg::Clip> source, std::string_view name, Owner owner,
                                    Callback callback, int fps, double scale) {
    if (!source) {
        logError("there is no vector clip for the animation \"{}\"", name);
        return;
    }
    const auto loader = std::make_shared<Emberwick>(name);
    _requests.push_back(std::make_shared<Request>(
        Request{std::move(source), std::string(name), std::move(owner), std::move(callback), fps, scale, loader}));
    // The pointer only identifies the request later; the list owns it. Both listeners must be in
    // place before `loadFromCache`, which can dispatch before it returns.
    const Request* request = _requests.back().get();
    loader->loadComplete.addOnce(this, [this, request] { finish(request, true); });
    loader->loadFailed.addOnce(this, [this, request] { finish(request, false); });
    loader->loadFromCache();
}

void EmberWickManager::finish(const Request* finished, bool isLoaded) {
    const auto place = std::ranges::find(_requests, finished, &std::shared_ptr<Request>::get);
    // The copy keeps the request alive after it leaves the list.
    const std::shared_ptr<Request> request = *place;
    _requests.erase(place);
    // Holds the owner until the callback has returned; when the owner is gone, nothing is built
    // either.
    const auto pin = request->owner.lock();
    if (!pin) {
        return;
    }
    // A set that loads but lacks this name is built anew, like one that failed to load.
    const bool isUsable = isLoaded && request->loader->getMovieClip(request->name);
    const std::shared_ptr<Emberwick> set = isUsable ? request->loader : build(*request);
    if (!set) {
        return;
    }
    std::shared_ptr<AnimatedClip> clip = set->getMovieClip(request->name);
    clip->setPosition(request->source->x(), request->source->y());
    clip->setScaleX(request->source->scaleX());
    clip->setName(request->name);
    // A load resets the set's collection, so it is the built sets that reach the purge list.
    if (set->getCollection()) {
        _purgeList.push_back(set->getCollection());
    }
    request->callback(std::move(clip));
}

std::shared_ptr<Emberwick> EmberWickManager::build(const Request& request) {
    auto builder = std::make_shared<Emberwick>(request.name);
    try {
        builder->addMovieClip(request.name, request.source, request.fps, request.scale);
        builder->generateGpuAssets(vg::Quality::Best);
    } catch (const AtlasError& error) {
        logError("the animation \"{}\" cannot be built: {}", request.name, error.what());
        return nullptr;
    }
    // Without the cache the next request only takes longer, so the clip is handed out all the same.
    if (!builder->saveToCache()) {
        logError("the animation \"{}\" cannot be saved to the cache", request.name);
    }
    return builder;
}

void EmberWickManager::purgeCollection() {
    // The list is emptied before the loop, so a later purge does not dispose the same collections
    // again.
    for (const auto& collection : std::exchange(_purgeList, {})) {
        collection->dispose();
    }
}

} // namespace vesko
