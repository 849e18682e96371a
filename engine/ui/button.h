#pragma once
/// A button: hears the pointer on its element and raises onPress (pointer down), onRelease (pointer up,
/// wherever it is) and onClick (released over the button). A button that is not interactable, or lies in
/// a group that is not, still catches presses (nothing beneath gets them) but raises nothing.
///
/// The pressed look: while held, the target graphic (the button object's own graphic unless set) is tinted
/// `pressedTint`; a button that is not interactable is tinted `disabledTint`.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Button : public Behaviour, public PointerHandler {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    Color pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledTint{0.7f, 0.7f, 0.7f, 1.0f};
    /// The graphic that shows the state; none: the graphic on the button's object.
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Between a press that the button took and its release.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const UiPointerEvent& event) override;
    void OnPointerUp(const UiPointerEvent& event) override;
    void OnPointerClick(const UiPointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowState();

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
