#include "game/core/tween/handler.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace game {
namespace {

using FloatHandler = TweenHandler<float>;

void Ignore(float /*value*/) {}

TEST(TweenHandlerTest, EmptyHandlersAreFalseAndCallingThemDoesNothing) {
    void (*nullFunction)(float) = nullptr;
    FloatHandler handlers[] = {FloatHandler(), FloatHandler(nullFunction),
                               FloatHandler(std::function<void(float)>())};
    for (FloatHandler& handler : handlers) {
        EXPECT_FALSE(handler);
        handler(1.0f);
    }
    EXPECT_TRUE(FloatHandler(&Ignore));
}

// One small capture (kept in place) and one too large for that (kept on the heap): each is called with the
// value, moves with the handler, and is destroyed exactly once, when its last holder goes.
TEST(TweenHandlerTest, CallsMovesAndReleasesSmallAndLargeCallables) {
    auto received = std::make_shared<float>(0.0f);
    const std::array<float, 8> padding{};
    FloatHandler small([received](float v) { *received = v; });
    FloatHandler large([received, padding](float v) { *received = v + padding[0]; });
    ASSERT_EQ(received.use_count(), 3);

    for (FloatHandler* handler : {&small, &large}) {
        FloatHandler moved(std::move(*handler));
        EXPECT_FALSE(*handler);  // NOLINT(bugprone-use-after-move): moving empties the source
        (*handler)(9.0f);
        EXPECT_EQ(*received, 0.0f);
        moved(2.5f);
        EXPECT_EQ(*received, 2.5f);

        FloatHandler assigned([](float) {});
        assigned = std::move(moved);
        assigned(4.0f);
        EXPECT_EQ(*received, 4.0f);
        *received = 0.0f;
    }
    EXPECT_EQ(received.use_count(), 1);
}

// A kept callback is handed on by copy: each copy owns a callable of its own, so both still call, and
// every capture is released once with the last of them.
TEST(TweenHandlerTest, CopiesOfSmallAndLargeCallablesCallOnTheirOwn) {
    auto received = std::make_shared<float>(0.0f);
    const std::array<float, 8> padding{};
    FloatHandler small([received](float v) { *received += v; });
    FloatHandler large([received, padding](float v) { *received += v + padding[0]; });
    {
        FloatHandler copies[] = {small, large, FloatHandler()};
        copies[2] = copies[1];
        EXPECT_EQ(received.use_count(), 6);
        for (FloatHandler& copy : copies) copy(1.0f);
        small(1.0f);
        large(1.0f);
        EXPECT_EQ(*received, 5.0f);
        FloatHandler empty;
        copies[0] = empty;
        EXPECT_FALSE(copies[0]);
    }
    EXPECT_EQ(received.use_count(), 3);
}

}  // namespace
}  // namespace game
