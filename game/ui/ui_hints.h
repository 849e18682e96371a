#pragma once
/// UIHints: the first-time hints, a short line on a card at the top of the screen and an animated hand
/// that shows the gesture, each shown until the player has done what it shows once and never again (the
/// preferences keep "Hint_" + its key). The hints are content (hints_content.h); the first that applies
/// now shows:
/// - a build hint while the tray is filled and still holds a part (of its kind, when it names one),
///   nothing is launched, and the main menu or the in-game page is the page in front; done once the
///   player mounts one more such part than were mounted when it came. Its hand drags from the part's
///   tray slot onto a free point the part may go to.
/// - a run hint while the rover drives and the in-game page shows the part's control button; done once
///   the player presses that button afresh (a press held from before the hint came does not count, so
///   one press never completes two hints). Its hand taps or holds the button.
/// The card's cross skips the hint for good. Nothing of a hint takes a touch but the cross: the hand and
/// the line let every touch through to what is beneath, and the card sits below the level label, clear
/// of every button.
///
/// Polled every frame: a hint follows the game's state wherever it comes from (retries, pages, runs) and
/// needs no call from the screens. Allocates nothing once started.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/hints_content.h"

namespace engine {
class Object;
}

namespace game {

class RoverPartButton;

class UIHints : public engine::Behaviour {
public:
    static constexpr const char* PREFERENCE_PREFIX = "Hint_";
    static constexpr float FADE_TIME = 0.25f;
    /// One drag of the hand, from the slot to the point and gone again.
    static constexpr float DRAG_CYCLE = 2.0f;
    /// One tap of the hand; a hold lasts HOLD_CYCLE.
    static constexpr float TAP_CYCLE = 1.0f;
    static constexpr float HOLD_CYCLE = 2.0f;

    UIHints() : engine::Behaviour(engine::TickUpdate) {}

    std::vector<Hint> hints;
    /// The main canvas's scaler, which maps screen pixels to canvas units (the hand is placed from the
    /// bottom-left corner of the layer, which spans the canvas).
    engine::Ref<engine::CanvasScaler> scaler;
    engine::Ref<engine::RectTransform> card;
    engine::Ref<engine::CanvasGroup> cardGroup;
    engine::Ref<engine::Text> line;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::CanvasGroup> handGroup;

    /// The hint shown now, or nullptr.
    const Hint* Shown() const;
    /// Whether the player has seen the hint of `key` through (or skipped it).
    static bool IsSeen(const std::string& key);
    /// Bound to the card's cross: the shown hint is done for good.
    void Skip();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    int FirstApplicable() const;
    bool Applies(const Hint& hint) const;
    bool Achieved(const Hint& hint);
    /// How many parts of the hint's kind (any kind when it names none) the player has mounted.
    static int MountedFor(const Hint& hint);
    void MarkSeen(int index);
    void Show(int index);
    void Animate(const Hint& hint);
    /// Where the hand's gesture starts and ends, screen pixels; false when it has no place now.
    bool GesturePoints(const Hint& hint, engine::Vec2& from, engine::Vec2& to) const;
    void PlaceHand(const engine::Vec2& screenPoint, float scale, float alpha);

    std::vector<std::string> preferenceKeys_;
    std::vector<bool> seen_;
    int shown_ = -1;
    float shownFor_ = 0.0f;
    int mountedAtShow_ = 0;
    bool released_ = false;
};

/// The hints' layer under `mainCanvas` (over the build phase and the in-game page and menu, beneath the
/// pages after them), made with `hints`: the card, its line and cross, and the hand, all hidden.
UIHints& BuildHints(engine::Object& mainCanvas, std::vector<Hint> hints);

/// The part button of the in-game page that is shown for the kind named `part`, or nullptr.
RoverPartButton* ShownPartButton(const std::string& part);

}  // namespace game
