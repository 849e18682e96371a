/*
 * Turns each lifecycle hook into one "label.hook" string, so several recorders sharing a journal
 * leave one interleaved order to compare.
 */
#pragma once
/// A behaviour that writes every call-in it receives into a shared journal, for asserting on call-in order.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace testing_support {

class CallInRecorder : public engine::Behaviour {
public:
    // The default mask asks for all three ticks; a narrower one keeps the left-out hooks out of
    // the journal.
    CallInRecorder(std::vector<std::string>& journal, std::string label,
                   std::uint8_t ticks = engine::TickUpdate | engine::TickPhysicsStep | engine::TickLateUpdate,
                   int order = 0)
        : Behaviour(ticks, order), journal_(journal), label_(std::move(label)) {}

protected:
    void OnCreate() override { Write("create"); }
    void OnEnable() override { Write("enable"); }
    void OnDisable() override { Write("disable"); }
    void OnStart() override { Write("start"); }
    void OnUpdate() override { Write("update"); }
    void OnPhysicsStep() override { Write("step"); }
    void OnLateUpdate() override { Write("late"); }
    void OnFocusChanged(bool focused) override { Write(focused ? "focus" : "blur"); }
    void OnDestroy() override { Write("destroy"); }

private:
    void Write(const char* callIn) { journal_.push_back(label_ + "." + callIn); }
    // Held by reference, so the journal must outlive the recorder: destruction during context
    // shutdown still appends to it.
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace testing_support
