#pragma once
/// A fresh context with a game scene's level machinery: a coin model with its "Visuals" child, a tape,
/// two prop kinds (one re-armed through IInitialized, counting its Init calls), the flow's "Cardboard" and
/// "Coin" templates, a pool manager with the scene pools and a level controller that has had its first frame.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/startup/init_module_content_asset.h"
#include "game/core/pool/manager.h"
#include "game/flow/flow_templates.h"
#include "game/flow/level_controller.h"

namespace flow_testing {

class CountingProp : public engine::Component, public game::IInitialized {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

class FlowFixture : public ::testing::Test {
protected:
    FlowFixture() {
        context.templates.Register("Coin", [] {
            engine::Object* coin = engine::Object::Create("Coin");
            engine::Object::Create("Visuals", coin)->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
            return coin;
        });
        context.templates.Register("Tape", [] { return engine::Object::Create("Tape"); });
        context.templates.Register("Shelf Test", [] { return engine::Object::Create("Shelf Test"); });
        context.templates.Register("Pyramid Test", [] {
            engine::Object* pyramid = engine::Object::Create("Pyramid Test");
            pyramid->AddComponent<CountingProp>();
            return pyramid;
        });
        game::RegisterFlowTemplates(context.templates, {1.0f, 0.2f, 1.0f, 0.0f, 10.0f});

        auto database = std::make_shared<game::LevelDatabase>();
        database->prop = {{game::Item::Shelf, "Shelf Test"}, {game::Item::CupPyramid, "Pyramid Test"}};
        levels = database;

        std::vector<game::PoolSettings> pools;
        for (const char* name : {"Cardboard", "Coin", "Tape"}) {
            pools.emplace_back(name, context.templates.Get(name), 2, true);
        }
        engine::Object::Create("PoolManager")->AddComponent<game::PoolManager>(pools);
        finish = engine::Object::Create("Finish");
        auto& controller = engine::Object::Create("LevelController")->AddComponent<game::LevelController>(levels);
        controller.finishTransform = finish;
        Frame();  // the controller's first frame builds the prop pools
    }

    void Frame() { context.loop.RunFrame(1.0f / 60.0f); }

    engine::Context context;
    engine::LogCapture log;
    std::shared_ptr<const game::LevelDatabase> levels;
    engine::Object* finish = nullptr;
};

}  // namespace flow_testing
