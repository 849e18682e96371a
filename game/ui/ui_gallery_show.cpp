/*
 * Plays the gallery's animations in an endless loop. OnStart notes the resting fill amounts and
 * starts the routine, which calls Play and waits; each Play first resets a widget, then animates
 * it back.
 */
#include "game/ui/ui_gallery_show.h"

#include "engine/core/object.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/ui_targets.h"

namespace game {

namespace {
constexpr float FADE_SECONDS = 0.35f;
constexpr float FILL_SECONDS = 1.2f;
constexpr float SLIDE_HIDDEN_OFFSET = 240.0f;
}  // namespace

void UiGalleryShow::OnStart() {
    // Must be read before the first Play, which overwrites the fill amounts.
    if (engine::UIImage* fill = progressFill.Get()) progressShown_ = fill->fillAmount;
    if (engine::UIImage* ring = cooldownRing.Get()) cooldownShown_ = ring->fillAmount;
    if (engine::RectTransform* rect = settings.rect.Get()) {
        settings.Init(rect->anchoredPosition.x + SLIDE_HIDDEN_OFFSET);
    }
    StartRoutine(Replay());
}

engine::Routine UiGalleryShow::Replay() {
    while (true) {
        Play();
        co_await engine::WaitForSecondsRealtime{REPLAY_SECONDS};
    }
}

void UiGalleryShow::Play() {
    column.Show(FADE_SECONDS);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i].Hide(true, POP_OVERSHOOT);  // gone until its turn
        // Cards appear after 0.12, 0.24 and 0.36 seconds. The callback holds its own copy of the
        // card, so it needs no reference into `cards`.
        Tween::DelayedCall(CARD_STAGGER * static_cast<float>(i + 1),
                           [card = cards[i]]() mutable { card.Show(false, POP_OVERSHOOT); }, true);
    }
    settings.Hide(true);
    settings.Show(false);
    if (engine::UIImage* fill = progressFill.Get()) {
        fill->fillAmount = 0.0f;
        DOFillAmount(*fill, progressShown_, FILL_SECONDS, true)->SetEasing(Ease::Type::CubicOut);
    }
    if (engine::UIImage* ring = cooldownRing.Get()) {
        ring->fillAmount = 1.0f;
        DOFillAmount(*ring, cooldownShown_, FILL_SECONDS, true);
    }
}

}  // namespace game
