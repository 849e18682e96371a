/*
 * Runs tweens on materials, property blocks, a sprite, a camera and an audio source, and compares
 * the animated value along the way with one worked out by hand. A test makes its target, starts a
 * tween through a free function and steps the fixture's loop in quarter-second frames. These add
 * up exactly, so a tween of 2 * FRAME is halfway after one frame and finished after two.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/builtin_assets.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/tween/audio_targets.h"
#include "game/core/tween/render_targets.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

constexpr engine::PropertyId COLOR_ID(engine::properties::COLOR);

// The tolerance of 1e-5 absorbs rounding in the interpolation, and checking channel by channel
// makes a failure name the one that differs.
void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class TweenRenderTargetTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        object = engine::Object::Create("Target");
    }
    engine::Object* object = nullptr;
};

// The expected halfway colour implies a white, opaque default: green goes from 1 to 0.5 and so
// passes 0.75, while red and alpha go from 1 to 0 and pass 0.5.
TEST_F(TweenRenderTargetTest, AMaterialColourStartsFromTheShadersDefaultAndEndsOnTheResult) {
    auto material = std::make_shared<engine::Material>(engine::shaders::Unlit());
    const auto tween = DOColor(material, COLOR_ID, {0.0f, 0.5f, 1.0f, 0.0f}, 2 * FRAME);
    Frame();
    ExpectColor(material->GetColor(engine::properties::COLOR), {0.5f, 0.75f, 1.0f, 0.5f});
    material.reset();  // the running case keeps its material
    Frame();
    EXPECT_TRUE(tween->isCompleted);
}

TEST_F(TweenRenderTargetTest, AMaterialFloatAnimatesItsOwnValue) {
    auto material = std::make_shared<engine::Material>(engine::shaders::Unlit());
    material->SetFloat("_Distance", 1.0f);
    DoFloat(material, engine::PropertyId("_Distance"), 2.0f, 4 * FRAME)->SetEasing(Ease::Type::QuadIn);
    Frames(2);
    // QuadIn squares the progress: at half time the value is 1 + (2 - 1) * 0.5 * 0.5 = 1.25.
    EXPECT_FLOAT_EQ(material->GetFloat("_Distance"), 1.25f);
    Frames(2);
    EXPECT_EQ(material->GetFloat("_Distance"), 2.0f);
}

TEST_F(TweenRenderTargetTest, AnIdKnownNowhereIsReportedAndAnimatesNothing) {
    auto material = std::make_shared<engine::Material>(engine::shaders::Unlit());
    int completions = 0;
    // The error is logged by the call itself, before any frame runs, and the call still returns a
    // case that OnComplete can be chained to.
    DoFloat(material, engine::PropertyId("_Missing"), 1.0f, FRAME)->OnComplete([&] { ++completions; });
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Tween]: no property with id"), 1);
    Frames(2);
    EXPECT_FALSE(material->Has("_Missing"));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenRenderTargetTest, APropertyBlockColourChangesOneRendererAndLeavesItsSharedMaterialAlone) {
    auto shared = std::make_shared<engine::Material>(engine::shaders::Unlit());
    shared->SetColor(engine::properties::COLOR, {1, 0, 0, 1});
    auto& tinted = object->AddComponent<engine::MeshRenderer>();
    auto& plain = engine::Object::Create("Other")->AddComponent<engine::MeshRenderer>();
    tinted.SetMaterial(shared);
    plain.SetMaterial(shared);
    tinted.PropertyBlock().SetFloat("_Flat", 1.0f);

    // The renderer's block has no colour yet, so the tween starts from the shared material's red:
    // halfway to blue is {0.5, 0, 0.5, 1}. The results go to the renderer's own block, which is
    // why the material stays red.
    DOPropertyBlockColor(tinted, COLOR_ID, std::make_shared<engine::MaterialPropertyBlock>(), {0, 0, 1, 1},
                         2 * FRAME);
    Frame();
    ExpectColor(tinted.PropertyBlock().GetColor(engine::properties::COLOR), {0.5f, 0, 0.5f, 1});
    EXPECT_EQ(tinted.PropertyBlock().GetFloat("_Flat"), 1.0f);  // the rest of the block is kept
    ExpectColor(shared->GetColor(engine::properties::COLOR), {1, 0, 0, 1});
    EXPECT_TRUE(plain.PropertyBlock().Empty());
    Frame();
    ExpectColor(tinted.PropertyBlock().GetColor(engine::properties::COLOR), {0, 0, 1, 1});
}

TEST_F(TweenRenderTargetTest, APropertyBlockFloatEndsWhenItsRendererIsDestroyed) {
    auto& sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite.PropertyBlock().SetFloat("_Flat", 0.0f);
    int completions = 0;
    DOPropertyBlockFloat(sprite, engine::PropertyId("_Flat"), nullptr, 1.0f, 4 * FRAME)->OnComplete([&] {
        ++completions;
    });
    Frame();
    EXPECT_FLOAT_EQ(sprite.PropertyBlock().GetFloat("_Flat"), 0.25f);
    engine::Object::Destroy(&sprite);
    // Three more frames would have finished the tween, so four are enough to show that the
    // completion callback is dropped with the renderer.
    Frames(4);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenRenderTargetTest, ASpriteFadeMovesOnlyTheAlphaAndKeepsTheColourOfTheMoment) {
    auto& sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    DOFade(sprite, 0.0f, 2 * FRAME);
    Frame();
    ExpectColor(sprite.GetColor(), {0.2f, 0.4f, 0.6f, 0.5f});
    // Red replaces the colour in mid-fade with alpha left at 0.5. The last tick must take red,
    // green and blue from the sprite as it is now, not from the start of the tween.
    sprite.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    Frame();
    ExpectColor(sprite.GetColor(), {1.0f, 0.0f, 0.0f, 0.0f});
    ExpectColor(sprite.PropertyBlock().GetColor(engine::properties::COLOR), {1.0f, 0.0f, 0.0f, 0.0f});
}

TEST_F(TweenRenderTargetTest, AFieldOfViewTweenWidensTheCamera) {
    auto& camera = object->AddComponent<engine::Camera>();
    DOFieldOfView(camera, 80.0f, 2 * FRAME)->SetEasing(Ease::Type::Linear);
    Frame();
    // 70 halfway to 80 means that the camera started at 60.
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 70.0f);
    Frame();
    EXPECT_EQ(camera.FieldOfView(), 80.0f);
}

TEST_F(TweenRenderTargetTest, AVolumeTweenRunsInRealTimeWhenAskedEvenWithTheGamePaused) {
    auto& source = object->AddComponent<engine::AudioSource>();
    source.SetVolume(0.8f);
    context.time.SetTimeScale(0.0f);
    DOVolume(source, 0.0f, 2 * FRAME, true);
    Frame();
    EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    Frame();
    EXPECT_EQ(source.Volume(), 0.0f);
}

}  // namespace
}  // namespace game
