/*
 * Turns pointer events into button events and keeps the graphic's tint in step. Each change of
 * pressed_ or interactable_ is followed by ShowState, which derives the tint from both.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"

namespace engine {

void Button::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ShowState();
}

void Button::OnDisable() {
    // Clearing the press here means a later pointer up raises no onRelease.
    pressed_ = false;
    ShowState();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    ShowState();
}

void Button::OnPointerDown(const UiPointerEvent& event) {
    if (!interactable_ || !event.interactable || !IsActiveAndEnabled()) return;
    pressed_ = true;
    // State and tint are updated before the handlers run, so they see the new state.
    ShowState();
    onPress.Invoke();
}

void Button::OnPointerUp(const UiPointerEvent& /*event*/) {
    if (!pressed_) return;
    pressed_ = false;
    ShowState();
    onRelease.Invoke();
}

void Button::OnPointerClick(const UiPointerEvent& event) {
    if (!interactable_ || !event.interactable || !IsActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::ShowState() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    // Disabled wins over pressed.
    graphic->stateTint = !interactable_ ? disabledTint : pressed_ ? pressedTint : Color::White();
}

}  // namespace engine
