// The main-thread queue: work posted from a network's own thread runs on the main thread, in posting
// order, each once; work posted while a drain runs waits for the next drain.

#include "game/ads/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game/ads/ads_manager.h"
#include "tests/game/ads/ads_fixture.h"

namespace game {
namespace {

TEST(MainThreadQueueTest, ACallbackPostedDuringADrainRunsInTheNextOne) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(1);
        queue.Post([&] { ran.push_back(3); });
    });
    queue.Post([&] { ran.push_back(2); });
    queue.Post(nullptr);
    EXPECT_EQ(queue.Count(), 2u);
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Count(), 1u);
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

class AdsMainThreadTest : public ads_testing::AdsFixture {};

TEST_F(AdsMainThreadTest, EventsPostedFromAnotherThreadAreRunOnTheMainThreadInOrder) {
    Start(ads_testing::DummySettings());
    constexpr int POSTS = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::atomic<bool> offMainThread{false};
    std::atomic<bool> done{false};
    // The handle is taken on the main thread; the network's thread only posts.
    std::shared_ptr<MainThreadQueue> queue = AdsManager::MainThreadEvents();
    std::thread network([&] {
        for (int i = 0; i < POSTS; ++i) {
            queue->Post([&, i] {
                if (std::this_thread::get_id() != mainThread) offMainThread = true;
                ran.push_back(i);
            });
        }
        done = true;
    });
    while (!done) Frame();  // frames drain while the thread posts
    network.join();
    Frame();
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(POSTS));
    for (int i = 0; i < POSTS; ++i) ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(offMainThread);
}

}  // namespace
}  // namespace game
