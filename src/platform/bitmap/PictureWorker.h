#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Task.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vesko {

/// Makes pictures beside the app's thread: decoding and recolouring a large sheet takes longer than a frame has. The
/// game stays on one thread: each picture is handed to whoever asked for it in a later poll, on the app's thread, in
/// the order in which they were asked for, and never inside the call that asked.
///
/// The work runs on the other thread, so it must read and write nothing but what it holds: it captures its inputs by
/// value. Whatever it captures is let go on the app's thread.
class PictureWorker final : public Poller {
public:
    using Work = std::function<Bitmap()>;
    using Done = std::function<void(Bitmap picture)>;

    PictureWorker();
    /// Lets the picture under way finish, and drops the rest undelivered.
    ~PictureWorker() override;
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    /// Calls `done` once, with what `work` made, in a later poll; never, if the owner ends first. Work that has not
    /// begun by then is not done at all.
    TaskHandle make(Owner owner, Work work, Done done);

    void poll() override;
    /// True while a picture is waiting, under way, or made and not yet handed on.
    bool busy() const override;

private:
    struct Job : Task {
        Job(Owner owner, Work work, Done done) : Task(std::move(owner)), work(std::move(work)), done(std::move(done)) {}

        Work work;
        Done done;
        Bitmap picture;
    };

    void run();

    /// Guards everything below, and the work and picture of every job that is in them.
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::shared_ptr<Job>> _waiting;
    /// Made, in the order asked for. A job is always held here or above, or by the app's thread, so that none ends on
    /// the worker's.
    std::deque<std::shared_ptr<Job>> _made;
    bool _working = false;
    bool _ending = false;
    std::thread _worker;
};

PictureWorker& pictureWorker();

} // namespace vesko
