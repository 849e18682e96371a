#pragma once
/// UIGame: the page shown while a level is played. It shows the level caption, the coin count and the
/// home element, holds the launch button of the build phase, and once the rover is launched slides in a
/// panel of control buttons, one per kind of mounted part that has a button (RoverPartButton), with the
/// replay button beside them.
///
/// The game controller labels the level and hides the panel at each load and reset; the parts tray shows
/// the launch button once the rover is assembled; the level controller's launch hands over the rover's
/// parts (InitPartButtons). While this behaviour is enabled the coin count follows every change of the
/// balance (GameController::OnCoinsChanged), whether the page is shown or not.
///
/// The panel's shown place is anchored (0, 0), its hidden place (0, -h), h its own height; it slides in
/// and out in PANEL_SLIDE_DURATION with SineOut on the per-frame list in scaled time.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/tween/case.h"
#include "game/rover/rover_part_button.h"
#include "game/ui/page_widgets.h"
#include "game/ui/ui_page.h"

namespace game {

class RoverPartBehavior;

class UIGame : public UIPage {
public:
    static constexpr std::string_view LEVEL_LABEL = "LEVEL ";
    static constexpr float POP_SCALE = 1.05f;
    static constexpr float PANEL_SLIDE_DURATION = 0.5f;
    /// A part button's side, canvas units: the page builds its cells and its arranger lays them out at it.
    static constexpr float PART_BUTTON_SIZE = 190.0f;

    engine::Ref<engine::Text> levelText;
    UIScalableObject coinsLabel;
    UIScalableObject homeScalable;
    engine::Ref<engine::Text> coinsAmountText;
    /// The hide time of the last Hide().
    float HiddenPageDelay = 0.0f;
    engine::Ref<engine::RectTransform> canvasRect;
    /// Every control button of the scene; a level brings at most this many kinds of buttoned parts.
    std::vector<engine::Ref<RoverPartButton>> partButtons;
    engine::Ref<engine::RectTransform> buttonsParent;
    /// The panel's anchored y when slid in (above a docked banner); slid out it sits its height below the edge.
    float shownPanelY = 0.0f;
    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::Object> replayButton;

    static engine::ContextStatic<engine::Ref<UIGame>> instance;
    /// The size of the page's canvas rectangle, canvas units, as of the last layout.
    static engine::Vec2 CanvasSize();

    void Init() override;
    void Show() override;
    void Hide() override;
    void ShowImmediately() override;
    void HideImmediately() override;

    void UpdateLevelText(int levelNumber);
    void UpdateCashLabel();
    void ShowPlayButton();
    void HidePlayButton();
    /// At the launch: the launch button away, the replay button and the panel in, and one control button
    /// per kind among `parts` that has a button, in the order the kinds first appear (throws
    /// std::out_of_range when the kinds outnumber `partButtons`); the other buttons inactive.
    void InitPartButtons(const std::vector<RoverPartBehavior*>& parts);
    /// The panel slides out and the replay button goes.
    void HidePartButtons();
    /// The same slide with length 0: the panel is in its hidden place on the next frame.
    void HidePartButtonsImmediately();

    /// Bound to the launch, replay and home buttons: the button sound, then the launch or the way home.
    void PlayButton();
    void RestartLevel();
    void MainMenuButton();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SlidePanel(float y, float duration);

    std::shared_ptr<TweenCase> panelCase_;
    engine::Event<>::Token coinsToken_ = 0;
    // Reused at every launch.
    std::vector<const RoverPart*> kinds_;
    std::vector<RoverPartBehavior*> group_;
};

}  // namespace game
