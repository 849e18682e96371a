/*
 * Chooses at most one hint per frame and drives its card and hand. OnUpdate tests whether the
 * shown hint was achieved, looks for the first unseen hint that applies, and calls Show only when
 * that index changes, so the clock and baselines that Show resets last as long as the hint stays
 * up. seen_ and preferenceKeys_ run parallel to hints and are filled once in OnStart, so hints
 * must be complete by then and keep its order. Animate relies on Applies having passed in the same
 * frame, because GesturePoints dereferences the rover and tray unchecked.
 */
#include "game/ui/ui_hints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/rover_part_button.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/ui/settings_panel.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "game/view/camera_controller.h"

namespace game {

namespace {

template <typename Page>
bool Displayed() {
    const Page* page = UIController::GetPage<Page>();
    return page && page->IsPageDisplayed();
}

/// A page that covers the level (an end page, the store), or the settings column unfolded over the top
/// of the screen, keeps every hint away.
bool LevelCovered() {
    const SettingsPanel* settings = SettingsPanel::instance.Get().Get();
    return Displayed<UIComplete>() || Displayed<UIGameOver>() || Displayed<UIStore>() ||
           (settings && settings->IsActiveSettingsButton());
}

// Eases in and out with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// 0 at `from` rising to 1 at `to`, clamped.
float Ramp(float t, float from, float to) {
    // The two bounds must differ, since their difference is the divisor.
    return std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}

// Needs a main camera; Applies turns every hint down while there is none.
engine::Vec2 OnScreen(const engine::Vec3& world) {
    const engine::Vec3 point = CameraController::MainCamera()->WorldToScreenPoint(world);
    return {point.x, point.y};
}

}  // namespace

RoverPartButton* ShownPartButton(const std::string& part) {
    UIGame* page = UIController::GamePage();
    if (!page) return nullptr;
    for (const engine::Ref<RoverPartButton>& button : page->partButtons) {
        RoverPartButton* shown = button.Get();
        // ActiveInHierarchy also rules out a button whose parent is switched off, not just one
        // hidden itself.
        if (shown && shown->GetObject().ActiveInHierarchy() && shown->Data() && shown->Data()->name == part) {
            return shown;
        }
    }
    return nullptr;
}

const Hint* UIHints::Shown() const {
    return shown_ >= 0 ? &hints[static_cast<std::size_t>(shown_)] : nullptr;
}

bool UIHints::IsSeen(const std::string& key) {
    return engine::Context::Current().preferences.TryGetInt(PREFERENCE_PREFIX + key).value_or(0) != 0;
}

void UIHints::Skip() {
    // Without a shown hint, the index -1 would become a huge subscript in MarkSeen.
    if (shown_ < 0) return;
    MarkSeen(shown_);
    Show(-1);
}

void UIHints::OnStart() {
    for (const Hint& hint : hints) {
        // Built once here so that MarkSeen needs no string concatenation later.
        preferenceKeys_.push_back(PREFERENCE_PREFIX + hint.key);
        seen_.push_back(IsSeen(hint.key));
    }
    Show(-1);
}

void UIHints::OnUpdate() {
    // Tested before the search, so mounting the last matching part still counts although the hint
    // stops applying in that same frame, and the next hint can take over at once.
    if (shown_ >= 0 && Achieved(hints[static_cast<std::size_t>(shown_)])) MarkSeen(shown_);
    const int next = FirstApplicable();
    if (next != shown_) Show(next);
    if (shown_ < 0) return;
    // Unscaled time keeps the fade and the hand moving whatever the game's time scale is.
    shownFor_ += engine::Context::Current().time.UnscaledDeltaTime();
    Animate(hints[static_cast<std::size_t>(shown_)]);
}

int UIHints::FirstApplicable() const {
    // List order is priority: an earlier hint that starts to apply replaces a later one, which
    // stays unseen and starts afresh when it returns.
    for (std::size_t i = 0; i < hints.size(); ++i) {
        if (!seen_[i] && Applies(hints[i])) return static_cast<int>(i);
    }
    return -1;
}

bool UIHints::Applies(const Hint& hint) const {
    // Level 0 in a hint stands for any level.
    if (hint.level != 0 && hint.level != GameController::CurrentLevelNumber()) return false;
    const RoverBehavior* rover = LevelController::Rover();
    const SlotsController* tray = LevelController::GetSlotsController();
    if (!rover || !tray || LevelCovered() || !CameraController::MainCamera()) return false;
    if (hint.when == Hint::When::Run) {
        return rover->IsRunning() && !rover->IsCrashed() && Displayed<UIGame>() && ShownPartButton(hint.part);
    }
    if (rover->IsRunning() || rover->IsFinished() || !(Displayed<UIMainMenu>() || Displayed<UIGame>())) return false;
    // The tray has filled (its objects have flown in) and still holds a part the hint is about.
    if (tray->parts.empty() || tray->partVisuals.size() != tray->parts.size()) return false;
    for (std::size_t i = 0; i < tray->parts.size(); ++i) {
        const bool kind = hint.part.empty() || tray->parts[i]->Part()->name == hint.part;
        if (kind && tray->partVisuals[i]->ActiveSelf()) return true;
    }
    return false;
}

bool UIHints::Achieved(const Hint& hint) {
    // Compares with the count taken in Show: with 2 mounted then, removing one and putting it back
    // gives 2 again and does not finish the hint; a third does.
    if (hint.when == Hint::When::Build) return MountedFor(hint) > mountedAtShow_;
    const RoverPartButton* button = ShownPartButton(hint.part);
    const bool pressed = button && (button->IsPressed() || (button->button && button->button->IsPressed()));
    // Latches once a frame finds the button up or gone. A press held since Show leaves this false,
    // so the hint waits for a release and a new press.
    if (!pressed) released_ = true;
    return pressed && released_;
}

int UIHints::MountedFor(const Hint& hint) {
    const SlotsController* tray = LevelController::GetSlotsController();
    // A count of 0 can never exceed the baseline, so a missing tray completes nothing.
    if (!tray) return 0;
    return static_cast<int>(std::count_if(tray->activeSnaps.begin(), tray->activeSnaps.end(), [&hint](const auto& mounted) {
        return hint.part.empty() || mounted.second->Data()->name == hint.part;
    }));
}

void UIHints::MarkSeen(int index) {
    // Both records are needed: FirstApplicable reads only seen_, while IsSeen and the next OnStart
    // read the preference.
    seen_[static_cast<std::size_t>(index)] = true;
    engine::Context::Current().preferences.SetInt(preferenceKeys_[static_cast<std::size_t>(index)], 1);
}

void UIHints::Show(int index) {
    shown_ = index;
    shownFor_ = 0.0f;
    const bool showing = index >= 0;
    card->GetObject().SetActive(showing);
    // Stays off until Animate has found a place for it, so it does not appear where the previous
    // hint left it.
    hand->GetObject().SetActive(false);
    if (!showing) return;
    const Hint& hint = hints[static_cast<std::size_t>(index)];
    line->SetText(hint.text);
    mountedAtShow_ = MountedFor(hint);
    released_ = false;
    cardGroup->SetAlpha(0.0f);
}

bool UIHints::GesturePoints(const Hint& hint, engine::Vec2& from, engine::Vec2& to) const {
    if (hint.when == Hint::When::Run) {
        const RoverPartButton* button = ShownPartButton(hint.part);
        if (!button) return false;
        const auto* rect = button->GetObject().GetComponent<engine::RectTransform>();
        if (!rect) return false;
        // Low on the button, so the finger leaves its icon in sight.
        const engine::UiRect screen = rect->ScreenRect();
        // Both ends coincide because the hand does not travel. Screen y grows upwards: on a button
        // 200 pixels tall the point lies 30 below the centre.
        from = to = screen.Center() - engine::Vec2(0.0f, 0.15f * screen.Size().y);
        return true;
    }
    const SlotsController& tray = *LevelController::GetSlotsController();
    const RoverBehavior& rover = *LevelController::Rover();
    for (std::size_t i = 0; i < tray.parts.size() && i < tray.partVisuals.size(); ++i) {
        const RoverPart& kind = *tray.parts[i]->Part();
        if (!tray.partVisuals[i]->ActiveSelf() || (!hint.part.empty() && kind.name != hint.part)) continue;
        const std::vector<int>& allowed = tray.parts[i]->AlowedSlots();
        // Takes the first free point whose id the part allows. A part with no such point is passed
        // over and the next one in the tray is tried.
        for (SnapPoint* snap : rover.AvailableSnapPoints()) {
            const bool free = !tray.activeSnaps.contains(snap);
            if (!free || std::find(allowed.begin(), allowed.end(), snap->Id()) == allowed.end()) continue;
            from = OnScreen(tray.partVisuals[i]->GetTransform().Position());
            to = OnScreen(snap->GetTransform().Position());
            return true;
        }
    }
    return false;
}

void UIHints::Animate(const Hint& hint) {
    cardGroup->SetAlpha(std::min(1.0f, shownFor_ / FADE_TIME));
    engine::Vec2 from, to;
    const bool placed = GesturePoints(hint, from, to);
    // Without a target only the hand disappears; the card and its line stay up.
    hand->GetObject().SetActive(placed);
    if (!placed) return;
    switch (hint.gesture) {
        case Hint::Gesture::Drag: {
            // In at the slot, pressed along the way to the point, a moment there, out.
            const float t = std::fmod(shownFor_, DRAG_CYCLE);
            // Travel runs from 0.3 to 1.3 seconds of the cycle, so at 0.8 the hand is exactly
            // halfway.
            const float travel = Smooth(Ramp(t, 0.3f, 1.3f));
            // Fully faded from 1.8 until the cycle ends at 2.0, which hides the jump back to the
            // slot.
            const float alpha = std::min(Ramp(t, 0.0f, 0.25f), 1.0f - Ramp(t, 1.55f, 1.8f));
            const bool held = t > 0.25f && t < 1.45f;
            PlaceHand(from + (to - from) * travel, held ? 0.85f : 1.0f, alpha);
            break;
        }
        case Hint::Gesture::Tap: {
            const float t = std::fmod(shownFor_, TAP_CYCLE);
            // The smaller ramp wins: the scale drops from 1 at 0.15 seconds to 0.8 at 0.3 and is
            // back at 1 by 0.5.
            PlaceHand(to, 1.0f - 0.2f * std::min(Ramp(t, 0.15f, 0.3f), 1.0f - Ramp(t, 0.3f, 0.5f)), 1.0f);
            break;
        }
        case Hint::Gesture::Hold: {
            const float t = std::fmod(shownFor_, HOLD_CYCLE);
            // Like the tap, but the scale stays at 0.8 from 0.35 to 1.4 seconds.
            PlaceHand(to, 1.0f - 0.2f * std::min(Ramp(t, 0.2f, 0.35f), 1.0f - Ramp(t, 1.4f, 1.55f)), 1.0f);
            break;
        }
    }
}

void UIHints::PlaceHand(const engine::Vec2& screenPoint, float scale, float alpha) {
    // From the settings, not the last layout: a headless game lays its canvases out only for pointer events.
    // The layer lies in the safe rectangle, and what the hand points at may lie outside it.
    const float canvasScale = engine::CanvasFrame::OnScreen(scaler.Get()).scale;
    if (canvasScale <= 0.0f) return;
    // Pixels become canvas units, then are measured from the layer's lower corner: at scale 0.5,
    // pixel (270, 480) is (540, 960), and a layer starting at (0, 60) puts the hand at (540, 900).
    hand->anchoredPosition = screenPoint / canvasScale - engine::Canvas::PlannedRect(GetObject()).min;
    hand->GetTransform().SetLocalScale(engine::Vec3(scale, scale, 1.0f));
    // Multiplied by the card's own fade-in, so both appear together even when a gesture starts at
    // full alpha.
    handGroup->SetAlpha(alpha * std::min(1.0f, shownFor_ / FADE_TIME));
}

}  // namespace game
