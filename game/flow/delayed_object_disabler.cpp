/*
 * Starts a routine on each activation that waits out the delay, then deactivates the object.
 */
#include "game/flow/delayed_object_disabler.h"

#include "engine/core/object.h"

namespace game {

void DelayedObjectDisabler::OnEnable() {
    StartRoutine(DisableLater());
}

engine::Routine DelayedObjectDisabler::DisableLater() {
    co_await engine::WaitForSeconds{delay};
    GetObject().SetActive(false);
}

}  // namespace game
