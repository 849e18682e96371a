#pragma once
/// GamePageArranger: places the in-game page's bottom controls for the shape of the screen's safe area,
/// and again whenever the screen changes size or safe area. Upright and square screens keep the portrait look: the tray along the
/// bottom edge above the banner, the part buttons' panel in its place once the rover runs. A screen wider
/// than tall moves them to the side, so the track across the middle stays in view: the tray becomes a
/// column at the left edge above the banner, and the part buttons a column in its place once the rover
/// runs.
///
/// The tray keeps the shape the tray's slot rule reads (SlotsController::GetPositionInSlot): the panel
/// flush with the left edge of the page (the canvas's safe rectangle), lifted by its anchored y, each slot
/// anchored at the panel's top-left corner standing on its bottom edge. It arranges before anything places
/// objects over the slots (its update runs first), so the tray objects follow the same frame.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace game {

class UIGame;

class GamePageArranger : public engine::Behaviour {
public:
    /// Before the camera, the tweens and the tray.
    static constexpr int UPDATE_ORDER = -200;
    static constexpr float SLOT_SIZE = 200.0f;
    static constexpr float SLOT_SPACING = 30.0f;
    /// The tray panel's room around its slots along its length, canvas units.
    static constexpr float TRAY_PADDING = 50.0f;
    /// What the side columns leave free along the top edge for the coin counter and the corner buttons.
    static constexpr float TOP_BAR = 420.0f;
    /// The launch button's centre above what it stands on (the tray, or the banner).
    static constexpr float LAUNCH_BUTTON_LIFT = 130.0f;

    GamePageArranger() : Behaviour(engine::TickUpdate, UPDATE_ORDER) {}

    engine::Ref<engine::CanvasScaler> scaler;
    engine::Ref<engine::RectTransform> trayPanel;
    std::vector<engine::Ref<engine::RectTransform>> slots;
    engine::Ref<engine::GridLayoutGroup> partButtonsLayout;
    engine::Ref<UIGame> page;

    /// Lays the controls out for a screen of `width` x `height` pixels with the screen's safe area (the
    /// page's builder does so once its pieces are wired; after that every change of size or safe area does).
    void Arrange(int width, int height);
    /// Whether the last arrangement put the controls at the sides.
    bool Sideways() const { return sideways_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ArrangeTray(engine::Vec2 canvas);
    void ArrangePartButtons(engine::Vec2 canvas);

    engine::ScreenSizeWatch screenSize_;
    bool sideways_ = false;
};

}  // namespace game
