#pragma once
/// DelayedObjectDisabler: switches its own object off `delay` seconds (scaled time) after each time the
/// object is switched on. Effects that play once per activation (the finish confetti) use it so that they
/// are off again, ready to play, by the next time they are needed.

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace game {

class DelayedObjectDisabler : public engine::Behaviour {
public:
    explicit DelayedObjectDisabler(float seconds = 0.0f)
        : engine::Behaviour(engine::TickNone), delay(seconds) {}

    float delay = 0.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine DisableLater();
};

}  // namespace game
