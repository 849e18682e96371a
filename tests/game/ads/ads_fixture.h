#pragma once
// A fresh context started the way init.json starts the game's ads: the tween scheduler, the floating
// message, the ads manager with settings the test chooses, and the consent panel, on a phone-sized screen.
// Frames are a quarter second, so times add up exactly.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input_event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ads_data.h"
#include "game/ads/ads_dummy_controller.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_manager_init_module.h"
#include "game/ads/ads_startup.h"
#include "game/ads/floating_message_init_module.h"
#include "game/ads/gdpr_panel.h"
#include "game/core/startup/init_module_core.h"
#include "game/core/startup/init_module_template.h"
#include "game/core/startup/initialiser.h"
#include "game/core/startup/initialiser_content.h"
#include "game/ui/floating_message.h"

namespace ads_testing {

/// Every ad kind on the placeholder network, consent not asked, no spacing.
inline std::shared_ptr<game::AdsData> DummySettings() {
    auto settings = std::make_shared<game::AdsData>();
    settings->interstitialShowingDelay = 0.0f;
    settings->isGDPREnabled = false;
    return settings;
}

class AdsFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.25f;

    AdsFixture() {
        context.screen.SetSize(1080, 1920);
        game::RegisterAdsStartup();
    }

    /// Runs start-up with `settings`; the first-ads routine runs only with `loadAdOnStart`.
    void Start(std::shared_ptr<game::AdsData> settings, bool loadAdOnStart = false) {
        auto tween = std::make_shared<game::TweenInitModule>();
        auto message = std::make_shared<game::FloatingMessageInitModule>();
        message->canvas = context.templates.Get(game::FLOATING_MESSAGE_TEMPLATE);
        auto ads = std::make_shared<game::AdsManagerInitModule>();
        ads->settings = std::move(settings);
        ads->dummyCanvasTemplate = context.templates.Get(game::ADS_DUMMY_CANVAS_TEMPLATE);
        ads->loadAdOnStart = loadAdOnStart;
        auto panel = std::make_shared<game::TemplateInitModule>();
        panel->templates = {game::GDPR_PANEL_TEMPLATE};
        auto modules = std::make_shared<game::ProjectInitSettings>();
        modules->initModules = {tween, message, ads, panel};
        context.scenes.Register("Init", [modules] { game::BuildStartupObject({modules, 1000}); });
        context.scenes.LoadNow("Init");
    }

    void Frame(float seconds = FRAME) { context.loop.RunFrame(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    /// Presses and releases the pointer over the named element, through the input path a player's tap takes.
    void Tap(const std::string& name) {
        engine::Object* object = context.world.Find(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        for (engine::Canvas* canvas : engine::Canvas::Roots()) {
            canvas->Layout(context.screen.Width(), context.screen.Height());
        }
        const engine::Vec2 at = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        context.input.Feed(engine::PointerEvent{engine::MOUSE_POINTER_ID, engine::PointerPhase::Down, at});
        context.input.Feed(engine::PointerEvent{engine::MOUSE_POINTER_ID, engine::PointerPhase::Up, at});
        Frame();
    }

    game::AdsDummyController& Dummy() { return *game::AdsManager::DummyController(); }

    engine::Context context;
    engine::LogCapture log;
};

}  // namespace ads_testing
