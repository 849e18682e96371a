/*
 * Turns the press, release and click events of one UI button into calls on a list of parts. Init
 * loads the part kind and resets the look and the lock; the event handlers then work from that
 * state. The UI button's enabled flag doubles as the cooldown lock: StartCooldown clears it, the
 * end of the fill tween or the next Init sets it, and Unlocked reads it.
 */
#include "game/rover/rover_part_button.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/controller.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/ui_targets.h"
#include "game/rover/rover_part_behavior.h"

namespace game {

void RoverPartButton::SetParts(const std::vector<RoverPartBehavior*>& roverParts) {
    // Kept in place: a launch reuses what the last one grew.
    parts.clear();
    for (RoverPartBehavior* part : roverParts) parts.emplace_back(part);
}

void RoverPartButton::Init(const RoverPart& partData, const std::vector<RoverPartBehavior*>& roverParts) {
    SetParts(roverParts);
    data = &partData;
    if (engine::UIImage* icon = iconImage.Get()) {
        icon->SetIcon(iconForSprite ? iconForSprite(partData.buttonSprite) : nullptr);
        icon->color = partData.iconColor;
    }
    if (engine::Shadow* shadow = buttonShadow.Get()) shadow->effectColor = partData.shadowColor;
    engine::UIImage* base = toggleBottomImage.Get();
    engine::UIImage* progress = progressImage.Get();
    if (partData.isToggle) {
        if (base) {
            base->SetEnabled(true);
            base->color = partData.additionalColor;
        }
        SetFacePosition(RAISED_FACE_POSITION);
    } else {
        if (base) base->SetEnabled(false);
        SetFacePosition(PUSHED_FACE_POSITION);
        if (progress) progress->color = partData.additionalColor;
    }
    if (progress) {
        // A cooldown of the run left mid-lock would otherwise keep the next run's button locked.
        Tween::KillTweensOf(progress->GetObject());
        progress->SetEnabled(false);
    }
    // With the cooldown tween killed above, nothing else would lift its lock, so it is lifted
    // here.
    if (engine::Button* target = button.Get()) target->SetEnabled(true);
    isPressed = false;
    // A snapshot of the list's size: it does not fall when a part goes away later, and SetParts
    // alone does not update it.
    partCount = static_cast<int>(roverParts.size());
}

void RoverPartButton::OnPressed() {
    if (!Unlocked()) return;
    if (data->isToggle) {
        // Flipped first, then tested: the first press makes it true and falls through to PushIn,
        // the second makes it false, raises the face and returns.
        isPressed = !isPressed;
        if (!isPressed) {
            Raise();
            ForEachPart([](RoverPartBehavior& part) { part.OnButtonReleased(); });
            return;
        }
    }
    PushIn();
    ForEachPart([](RoverPartBehavior& part) { part.OnButtonPressed(); });
}

void RoverPartButton::OnReleased() {
    // Unlocked comes first because it also checks that data is set before isToggle is read.
    if (!Unlocked() || data->isToggle) return;
    Raise();
    // The lock is already on when the parts hear of the release.
    if (data->hasCooldown) StartCooldown();
    ForEachPart([](RoverPartBehavior& part) { part.OnButtonReleased(); });
}

// Not held back by the lock, so a click that arrives after the release which started a cooldown
// still reaches the parts.
void RoverPartButton::OnClick() {
    if (data->isToggle) return;
    ForEachPart([](RoverPartBehavior& part) { part.OnButtonClick(); });
}

void RoverPartButton::OnEnable() {
    engine::Button* target = button.Get();
    if (!target) return;
    pressToken_ = target->onPress.Subscribe([this] { OnPressed(); });
    releaseToken_ = target->onRelease.Subscribe([this] { OnReleased(); });
    clickToken_ = target->onClick.Subscribe([this] { OnClick(); });
}

// The handlers capture this object by plain pointer, so they must not stay subscribed beyond its
// enabled time. The tokens from OnEnable pick out exactly these three subscriptions.
void RoverPartButton::OnDisable() {
    engine::Button* target = button.Get();
    if (!target) return;
    target->onPress.Unsubscribe(pressToken_);
    target->onRelease.Unsubscribe(releaseToken_);
    target->onClick.Unsubscribe(clickToken_);
}

void RoverPartButton::PushIn() {
    AudioController::PlaySound(AudioController::Sounds().powerupSound, 1.0f, 1.0f);
    if (engine::Shadow* shadow = buttonShadow.Get()) shadow->enabled = false;
    SetFacePosition(PUSHED_FACE_POSITION);
}

void RoverPartButton::Raise() {
    if (engine::Shadow* shadow = buttonShadow.Get()) shadow->enabled = true;
    SetFacePosition(RAISED_FACE_POSITION);
}

void RoverPartButton::SetFacePosition(const engine::Vec2& position) {
    engine::Button* target = button.Get();
    if (!target) return;
    if (auto* face = target->GetObject().GetComponent<engine::RectTransform>())
        face->anchoredPosition = position;
}

void RoverPartButton::StartCooldown() {
    button->SetEnabled(false);
    engine::UIImage& progress = *progressImage;
    progress.SetEnabled(true);
    progress.SetFillAmount(1.0f);
    // A button hidden meanwhile still completes its cooldown unseen and comes back usable.
    DOFillAmount(progress, 0.0f, data->cooldownTime)->OnComplete([this] {
        // Both elements are looked up again, since either may have gone while the fill was
        // running.
        if (engine::Button* target = button.Get()) target->SetEnabled(true);
        if (engine::UIImage* fill = progressImage.Get()) fill->SetEnabled(false);
    });
}

// A button disabled for some other reason than a cooldown counts as locked too.
bool RoverPartButton::Unlocked() const {
    const engine::Button* target = button.Get();
    return data && target && target->Enabled();
}

template <typename Operation>
void RoverPartButton::ForEachPart(Operation operation) {
    for (const engine::Ref<RoverPartBehavior>& part : parts) {
        // Parts are held by reference handle, so one that no longer exists is skipped and the rest
        // are still called, in list order.
        if (RoverPartBehavior* live = part.Get()) operation(*live);
    }
}

}  // namespace game
