/*
 * Runs queued jobs one at a time on a thread of its own. A job goes from `_waiting` through `run`
 * to `_made`, and `poll` takes it from there and calls `done`. The lock covers the queues and
 * flags, but neither `work` nor `done` runs under it.
 */
#include "platform/bitmap/PictureWorker.h"

#include "platform/core/Services.h"

namespace vesko {

// `_worker` is declared last, so the mutex, queues and flags that `run` uses exist before the
// thread starts.
PictureWorker::PictureWorker() : _worker([this] { run(); }) {
    eventLoop().addPoller(this);
}

PictureWorker::~PictureWorker() {
    {
        const std::lock_guard lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    // `run` looks at `_ending` before the queue, so this waits for one picture at most.
    _worker.join();
}

TaskHandle PictureWorker::make(Owner owner, Work work, Done done) {
    auto job = std::make_shared<Job>(std::move(owner), std::move(work), std::move(done));
    const TaskHandle handle(job);
    {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(job));
    }
    _changed.notify_one();
    return handle;
}

void PictureWorker::run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _ending || !_waiting.empty(); });
        if (_ending)
            return;
        std::shared_ptr<Job> job = std::move(_waiting.front());
        _waiting.pop_front();
        Work work = std::move(job->work);
        _working = true;
        lock.unlock();
        Bitmap picture = work();
        lock.lock();
        _working = false;
        job->picture = std::move(picture);
        // Back to the app's thread, with what it captured.
        job->work = std::move(work);
        _made.push_back(std::move(job));
    }
}

void PictureWorker::poll() {
    std::deque<std::shared_ptr<Job>> made;
    std::deque<std::shared_ptr<Job>> dropped;
    {
        const std::lock_guard lock(_mutex);
        // What nobody waits for any more is not made; it is let go below, outside the lock.
        for (auto& job : _waiting) {
            // Moving a job out leaves a null pointer in the queue, which the `erase` below
            // removes.
            if (!job->active())
                dropped.push_back(std::move(job));
        }
        std::erase(_waiting, nullptr);
        made.swap(_made);
    }
    while (!made.empty()) {
        const std::shared_ptr<Job> job = std::move(made.front());
        made.pop_front();
        // `pin` stays in scope until `done` has returned.
        if (const auto pin = job->owner().lock(); pin && job->active()) {
            job->end();
            job->done(std::move(job->picture));
        }
        // A turn hands on what its budget allows; the rest waits for the next, in the same order.
        if (!made.empty() && !eventLoop().timeLeft()) {
            const std::lock_guard lock(_mutex);
            // These are older than what the worker has finished meanwhile: with B and C left over
            // and D newly made, the queue becomes B, C, D.
            _made.insert(_made.begin(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
            return;
        }
    }
}

bool PictureWorker::busy() const {
    const std::lock_guard lock(_mutex);
    return _working || !_made.empty() || std::ranges::any_of(_waiting, [](const auto& job) { return job->active(); });
}

PictureWorker& pictureWorker() {
    return instance<PictureWorker>();
}

} // namespace vesko
