#pragma once
/// A group: everything under its object (itself included) is drawn at `alpha` times its own opacity
/// (groups nest by multiplying), and its input can be switched:
/// - `blocksRaycasts` false: nothing in the group catches the pointer; presses fall through to whatever
///   lies beneath, as if the group were not there.
/// - `interactable` false: the group still catches presses (so nothing beneath gets them) but its buttons
///   do not react: a page that blocks input while it animates.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float opacity = 1.0f) : alpha(opacity) {}

    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;

    void SetAlpha(float opacity) { alpha = opacity; }
};

}  // namespace engine
