#pragma once
// A fresh context with the scheduler set up the way the start-up module does it.

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/tween/tween.h"

namespace game {

class TweenFixture : public ::testing::Test {
protected:
    // Frame lengths that add up exactly in binary floating point.
    static constexpr float FRAME = 0.25f;

    void SetUp() override {
        schedulerObject = engine::Object::Create("Initialiser");
        scheduler = &schedulerObject->AddComponent<Tween>();
        scheduler->Init(300, 30, 0, false);
    }

    void Frame(float seconds = FRAME) { context.loop.RunFrame(seconds); }
    void Frames(int count, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    engine::Context context;
    engine::LogCapture log;
    engine::Object* schedulerObject = nullptr;
    Tween* scheduler = nullptr;
};

}  // namespace game
