#pragma once
/// The gallery's show: every few seconds the page plays the toolkit's animations again, so they can be
/// judged by eye. The column fades in, the cards pop in one after another, the settings button slides in
/// from behind the screen's edge, the progress bar fills and the rocket's cooldown ring sweeps.
/// Real time, so nothing depends on the game's time scale.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "game/ui/page_widgets.h"

namespace game {

class UiGalleryShow : public engine::Behaviour {
public:
    static constexpr float REPLAY_SECONDS = 4.0f;
    /// Between one card's pop and the next.
    static constexpr float CARD_STAGGER = 0.12f;
    static constexpr float POP_OVERSHOOT = 1.08f;

    UiGalleryShow() : engine::Behaviour(engine::TickNone) {}

    UIFade column;
    std::vector<UIScalableObject> cards;
    UIMainMenuButton settings;
    engine::Ref<engine::UIImage> progressFill;
    engine::Ref<engine::UIImage> cooldownRing;

protected:
    void OnStart() override;

private:
    engine::Routine Replay();
    void Play();

    float progressShown_ = 0.0f;
    float cooldownShown_ = 0.0f;
};

}  // namespace game
