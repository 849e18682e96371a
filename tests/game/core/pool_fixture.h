#pragma once
/// A fresh context with a few registered templates for the pool suites: "Coin" (one object carrying a
/// Marker), "Crate" and "Barrel" (Markers too), "Rock" (no Marker) and "Recorded" (a call-in recorder).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "tests/engine/call_in_recorder.h"

namespace pool_testing {

/// A plain component the typed pools look for; `origin` names the template that made it.
class Marker : public engine::Component {
public:
    explicit Marker(std::string from) : origin(std::move(from)) {}
    std::string origin;
};

class PoolFixture : public ::testing::Test {
protected:
    PoolFixture() {
        for (const char* name : {"Coin", "Crate", "Barrel"}) {
            context.templates.Register(name, [name] {
                engine::Object* root = engine::Object::Create(name);
                root->AddComponent<Marker>(name);
                return root;
            });
        }
        context.templates.Register("Rock", [] { return engine::Object::Create("Rock"); });
        context.templates.Register("Recorded", [this] {
            engine::Object* root = engine::Object::Create("Recorded");
            root->AddComponent<testing_support::CallInRecorder>(journal, "r", engine::TickNone);
            return root;
        });
    }

    const engine::Template& Get(const std::string& name) const { return context.templates.Get(name); }
    void EndFrame() { context.loop.RunFrame(1.0f / 60.0f); }

    std::vector<std::string> journal;  // outlives the context, whose shutdown still writes to it
    engine::Context context;
    engine::LogCapture log;
};

}  // namespace pool_testing
