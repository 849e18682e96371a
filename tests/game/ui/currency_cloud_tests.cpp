// The flying coins: one callback at the first landing, real time (a paused game still flies), copies left
// switched off under the counter for the next flight, the counter's bump rule, the refusals, and a flight
// that follows its counter when the screen changes size.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/currency_cloud_controller.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

class CurrencyCloudTest : public TweenFixture {
protected:
    // Frame lengths that add up exactly in binary floating point.
    static constexpr float FINE_FRAME = 1.0f / 64.0f;

    void SetUp() override {
        TweenFixture::SetUp();
        engine::Object* root = engine::Object::Create("UI");
        canvas = &root->AddComponent<engine::Canvas>();
        origin = &Element("Reward", root, {0.5f, 0.5f}, {0.0f, -300.0f});
        counter = &Element("Coin counter", root, {0.0f, 1.0f}, {120.0f, -90.0f});
        canvas->Layout(1080, 1920);
    }

    engine::RectTransform& Element(const char* name, engine::Object* parent, engine::Vec2 anchor,
                                   engine::Vec2 position) {
        auto& rect = engine::Object::Create(name, parent)->AddComponent<engine::RectTransform>();
        rect.Place(anchor, position, {100.0f, 100.0f});
        return rect;
    }

    /// A controller with the given clouds, all of coins.
    CurrencyCloudController& Controller(const std::vector<std::string>& names) {
        engine::Object* object = engine::Object::Create("Currency cloud", &canvas->GetObject());
        object->SetActive(false);
        auto& controller = object->AddComponent<CurrencyCloudController>();
        controller.cloudRadius = 50.0f;
        for (const std::string& name : names) {
            FloatingCloudCase& cloud = controller.floatingCloudCases.emplace_back();
            cloud.name = name;
            cloud.templateObject = engine::Template("Coin", [] {
                engine::Object* coin = engine::Object::Create("Coin");
                coin->AddComponent<engine::RectTransform>();
                coin->AddComponent<engine::UIImage>();
                return coin;
            });
        }
        object->SetActive(true);
        return controller;
    }

    const Pool::ObjectList& Copies() const {
        return CurrencyCloudController::floatingCloudCasesLink->at(COINS)->Pool()->PooledObjects();
    }
    int ActiveCopies() const {
        int active = 0;
        for (const auto& copy : Copies()) active += copy->ActiveSelf() ? 1 : 0;
        return active;
    }

    const int COINS = CurrencyCloudController::StringToHash("Coins");
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* origin = nullptr;
    engine::RectTransform* counter = nullptr;
};

TEST_F(CurrencyCloudTest, APausedGameStillFliesTheCoinsAndTheFirstLandingCallsBackOnce) {
    Controller({"Coins"});
    context.time.SetTimeScale(0.0f);
    int hits = 0;
    CurrencyCloudController::SpawnCurrency(COINS, *origin, *counter, 10, "", [&] { ++hits; });
    EXPECT_EQ(ActiveCopies(), 10);
    canvas->Layout(1080, 1920);
    const auto& coin = *Copies().front()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(coin.GetRect().Center(), origin->GetRect().Center());  // under the counter, on the reward

    // Burst 0.2 to 0.4 s, hang 0.1 s, flight 0.5 s; a stage started in a tick already moves in it, so
    // the chain may land up to two frames before 0.8 s.
    Frames(48, FINE_FRAME);  // 0.75 s
    EXPECT_EQ(hits, 0);
    Frames(18, FINE_FRAME);  // 1.03 s
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ActiveCopies(), 0);
    Frames(32, FINE_FRAME);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(counter->GetTransform().LocalScale(), engine::Vec3(1.0f));
    for (const auto& copy : Copies()) EXPECT_EQ(copy->GetTransform().Parent(), &counter->GetTransform());

    CurrencyCloudController::SpawnCurrency(COINS, *origin, *counter, 10, "", [&] { ++hits; });
    EXPECT_EQ(Copies().size(), 10u);  // the same copies fly again
    Frames(66, FINE_FRAME);
    EXPECT_EQ(hits, 2);
}

// With 1/16 s frames a bump's grow (0.15 s) is at 42 % and 83 % of its way at the next two landings'
// frames, then its return (0.1 s) is at 62 %, then done. So after a bump in frame g a landing bumps again
// in frame g + 2 (the grow is past 80 %) or from g + 4 on, and not in g + 1 or g + 3.
TEST_F(CurrencyCloudTest, LandingsBumpTheCounterAgainOnlyOnceTheRunningBumpIsPastEightyPercent) {
    constexpr float FRAME_16 = 1.0f / 16.0f;
    constexpr std::uint64_t SEEDS = 20;
    Controller({"Coins"});
    int restartsOfARunningGrow = 0;
    int skipsDuringAGrow = 0;
    int skipsDuringAReturn = 0;
    for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
        context.random.SetSeed(seed);
        CurrencyCloudController::SpawnCurrency(COINS, *origin, *counter, 3, "");
        std::vector<bool> wasActive;
        for (const auto& copy : Copies()) wasActive.push_back(copy->ActiveSelf());
        std::vector<std::shared_ptr<TweenCase>> grows;
        int lastBump = -1;
        for (int frame = 0; frame < 24; ++frame) {
            Frame(FRAME_16);
            bool landed = false;
            for (std::size_t i = 0; i < Copies().size(); ++i) {
                landed = landed || (wasActive[i] && !Copies()[i]->ActiveSelf());
                wasActive[i] = Copies()[i]->ActiveSelf();
            }
            bool grew = false;
            for (const auto& tween : Tween::UpdateTweens()) {
                if (!tween || tween->parentObject.Get() != &counter->GetObject() || tween->delay != 0.15f) continue;
                if (std::find(grows.begin(), grows.end(), tween) != grows.end()) continue;
                grows.push_back(tween);
                grew = true;
            }
            const int since = frame - lastBump;
            const bool expected = landed && (lastBump < 0 || since == 2 || since >= 4);
            EXPECT_EQ(grew, expected) << "seed " << seed << ", frame " << frame;
            if (grew) {
                restartsOfARunningGrow += lastBump >= 0 && since == 2 ? 1 : 0;
                lastBump = frame;
            } else if (landed) {
                skipsDuringAGrow += since == 1 ? 1 : 0;
                skipsDuringAReturn += since == 3 ? 1 : 0;
            }
        }
        ASSERT_EQ(ActiveCopies(), 0);
        EXPECT_EQ(counter->GetTransform().LocalScale(), engine::Vec3(1.0f));
    }
    EXPECT_GT(restartsOfARunningGrow, 0);
    EXPECT_GT(skipsDuringAGrow, 0);
    EXPECT_GT(skipsDuringAReturn, 0);
}

TEST_F(CurrencyCloudTest, TheCaptionPopsUpOnTopOfTheTargetThenFadesAndSwitchesOff) {
    CurrencyCloudController& controller = Controller({"Coins"});
    engine::Object* captionObject = engine::Object::Create("Caption", &counter->GetObject());
    captionObject->AddComponent<engine::RectTransform>();
    engine::Text& caption = captionObject->AddComponent<engine::Text>();
    captionObject->SetActive(false);
    controller.floatingText = &caption;
    Element("Badge", &counter->GetObject(), {0.5f, 0.5f}, {0.0f, 0.0f});
    context.time.SetTimeScale(0.0f);

    CurrencyCloudController::FloatingText("+50", *counter, origin->GetRect().Center(), 90);
    EXPECT_TRUE(captionObject->ActiveSelf());
    EXPECT_EQ(caption.text, "+50");
    EXPECT_EQ(caption.fontSize, 90.0f);
    EXPECT_EQ(counter->GetTransform().Children().back(), &captionObject->GetTransform());
    EXPECT_EQ(captionObject->GetTransform().LocalScale().x, 0.0f);
    Frames(20, FINE_FRAME);  // 0.3125 s: grown, not yet faded
    EXPECT_EQ(captionObject->GetTransform().LocalScale().x, 1.0f);
    EXPECT_GT(caption.color.a, 0.99f);
    Frames(80, FINE_FRAME);  // 1.2 s more
    EXPECT_EQ(caption.color.a, 0.0f);
    EXPECT_FALSE(captionObject->ActiveSelf());
}

TEST_F(CurrencyCloudTest, AnUnknownCloudAndAnEmptyFlightNeverCallBackAndATwiceRegisteredNameIsSkipped) {
    const auto& controller = Controller({"Coins", "Gems", "Coins"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cloud Coins already registered!"), 1);
    EXPECT_EQ(CurrencyCloudController::floatingCloudCasesLink->size(), 2u);
    EXPECT_EQ(controller.floatingCloudCases[2].Pool(), nullptr);

    int hits = 0;
    CurrencyCloudController::SpawnCurrency(12345, *origin, *counter, 10, "", [&] { ++hits; });
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cloud with hash 12345 isn't registered!"), 1);
    CurrencyCloudController::SpawnCurrency(COINS, *origin, *counter, 0, "", [&] { ++hits; });
    Frames(8);
    EXPECT_EQ(hits, 0);
}

TEST_F(CurrencyCloudTest, CoinsInFlightWhenTheScreenChangesSizeLandOnTheCounterWhereItNowIs) {
    Controller({"Coins"});
    CurrencyCloudController::SpawnCurrency(COINS, *origin, *counter, 10, "");
    Frames(20, FINE_FRAME);  // bursting out
    canvas->Layout(1920, 1080);  // the window turned: the counter, anchored top left, moved down 840 units
    const engine::Vec2 counterNow = counter->GetRect().Center();
    std::vector<engine::Vec2> last(Copies().size(), engine::Vec2(0.0f));
    for (int frame = 0; frame < 60 && ActiveCopies() > 0; ++frame) {
        for (std::size_t i = 0; i < Copies().size(); ++i) {
            const engine::Object& copy = *Copies()[i];
            if (copy.ActiveSelf()) last[i] = copy.GetComponent<engine::RectTransform>()->GetRect().Center();
        }
        Frame(FINE_FRAME);
        canvas->Layout(1920, 1080);
    }
    EXPECT_EQ(ActiveCopies(), 0);
    // The flight ends fast: a coin's last place before it lands is within a step of the counter.
    for (const engine::Vec2& place : last) EXPECT_LT(glm::distance(place, counterNow), 120.0f);
}

}  // namespace
}  // namespace game
