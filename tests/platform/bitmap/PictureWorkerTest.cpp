/*
 * Checks that pictures made on the worker's own thread are handed to their owners on the app's
 * thread, and only while the event loop polls. A test queues work with make, often holds the
 * worker on a future so that the state of the queue is known, then releases it and polls through
 * settle. The widths serve as labels: their order in `widths` shows what was delivered and when.
 */
#include "platform/bitmap/PictureWorker.h"
#include "support/AppTest.h"

#include <atomic>
#include <future>

namespace vesko {
namespace {

struct PictureWorkerTest : AppTest {
    /// Polls, as the app's loop does, until the worker has handed on all it made.
    static void settle() {
        while (pictureWorker().busy())
            eventLoop().poll();
    }

    /// Work that makes a picture of that width, once `go` is set.
    PictureWorker::Work picture(int width, const std::shared_future<void>& go = {}) {
        // The work keeps its own copy of the shared future, as it runs after this call has
        // returned. A default future has no state and must not be waited on, hence the check.
        return [width, go] {
            if (go.valid())
                go.wait();
            return Bitmap(width, 1);
        };
    }
    PictureWorker::Done note() {
        // This runs during a poll on the test's thread, so `widths` needs no lock.
        return [this](Bitmap made) { widths.push_back(made.width()); };
    }

    std::vector<int> widths;
};

TEST_F(PictureWorkerTest, PicturesArriveOnTheAppsThreadInTheOrderAskedForAndNeverInsideTheCall) {
    std::promise<void> go;
    const std::shared_future<void> started = go.get_future().share();
    const auto appThread = std::this_thread::get_id();
    std::thread::id deliveredOn;
    pictureWorker().make(owner, picture(3, started), [&](Bitmap made) {
        deliveredOn = std::this_thread::get_id();
        widths.push_back(made.width());
    });
    for (int width : {1, 2})
        pictureWorker().make(owner, picture(width), note());
    eventLoop().poll();
    EXPECT_TRUE(widths.empty()) << "nothing arrives before it is made";
    EXPECT_TRUE(pictureWorker().busy());

    go.set_value();
    settle();
    EXPECT_EQ(widths, (std::vector{3, 1, 2}));
    EXPECT_EQ(deliveredOn, appThread);
    EXPECT_FALSE(pictureWorker().busy());

    // Made long before the next poll, it still waits for it.
    pictureWorker().make(owner, picture(4), note());
    // The pause gives the worker time to finish. If it is slower than that, the next check still
    // holds, because delivery needs a poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(widths.size(), 3u);
    settle();
    EXPECT_EQ(widths.back(), 4);
}

TEST_F(PictureWorkerTest, AnOwnerThatEndsOrCancelsIsNotCalledAndWorkNotBegunIsNotDone) {
    std::promise<void> go;
    const std::shared_future<void> started = go.get_future().share();
    std::atomic<int> done{0};
    const auto counted = [&done](int width) {
        return [width, &done] {
            ++done;
            return Bitmap(width, 1);
        };
    };
    auto leaving = std::make_unique<Object>();
    // Holds the worker until the others have been cancelled.
    pictureWorker().make(*leaving, picture(1, started), note());
    pictureWorker().make(*leaving, counted(2), note());
    const TaskHandle cancelled = pictureWorker().make(owner, counted(3), note());
    pictureWorker().make(owner, counted(4), note());
    // Both cancellations come while the first work still waits for `go`, so 2 and 3 cannot have
    // begun. Setting `go` earlier would leave it to chance whether they are counted in `done`.
    leaving.reset();
    cancelled.cancel();
    EXPECT_FALSE(cancelled.active());
    eventLoop().poll();
    go.set_value();
    settle();
    EXPECT_EQ(widths, std::vector{4});
    EXPECT_EQ(done, 1) << "work that nobody waited for any more was done";
}

TEST_F(PictureWorkerTest, WhatIsLeftWhenTheAppEndsIsDroppedAndWhatTheWorkHeldIsLetGoOnTheAppsThread) {
    struct Held {
        std::thread::id* goneOn = nullptr;
        ~Held() { *goneOn = std::this_thread::get_id(); }
    };
    // Declared outside the block because Held's destructor writes to it, at the latest while the
    // app is being taken down.
    std::thread::id goneOn;
    {
        Services app;
        std::promise<void> made;
        auto held = std::make_shared<Held>();
        held->goneOn = &goneOn;
        pictureWorker().make(
            owner,
            [held = std::move(held), &made] {
                made.set_value();
                return Bitmap(1, 1);
            },
            note());
        pictureWorker().make(owner, picture(2), note());
        // The first work has run by now, but without a poll its picture is still undelivered when
        // `app` ends.
        made.get_future().wait();
    }
    EXPECT_EQ(goneOn, std::this_thread::get_id());
    EXPECT_TRUE(widths.empty());
}

} // namespace
} // namespace vesko
