#pragma once
/// SnapPoint: one attachment point of the rover's body. A coloured marker (red: a free target, green: the
/// target under the finger, gray: not offered), an indicator sprite with a shadow whose size shows the
/// state, a 3D collider that drag rays hit while the point is offered (layer Snap), and the force point
/// where boosters mounted here push.
///
/// The body owns its points and calls Init when it is connected; the rover numbers them (Id) and offers
/// them; the tray and the drag handler switch their states.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/tween/case_kinds.h"

namespace game {

class SnapPoint : public engine::Behaviour {
public:
    SnapPoint() : Behaviour(engine::TickLateUpdate) {}

    /// Indicator sizes of the red and green states, and how long a size change takes.
    static constexpr engine::Vec2 RED_SIZE{0.3f, 0.3f};
    static constexpr engine::Vec2 GREEN_SIZE{0.4f, 0.4f};
    static constexpr float SIZE_ANIMATION_DURATION = 0.2f;
    /// How far in front of the camera Init puts the indicator, along the line of sight to the point.
    static constexpr float INDICATOR_DEPTH_OFFSET = 3.0f;

    std::shared_ptr<engine::Material> redMaterial;
    std::shared_ptr<engine::Material> greenMaterial;
    std::shared_ptr<engine::Material> grayMaterial;
    /// The indicator's tints in the three states (white until the template gives them).
    engine::Color redColor = engine::Color::White();
    engine::Color greenColor = engine::Color::White();
    engine::Color grayColor = engine::Color::White();
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Collider3D> snapCollider;
    engine::Ref<engine::Object> forcePoint;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> shadowSprite;
    std::shared_ptr<TweenCaseAction<engine::Vec2>> spriteSizeCase;
    bool isRed = true;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    /// Whether the marker is shown.
    bool IsActive() const { return renderer && renderer->Enabled(); }
    engine::Transform& ForcePoint() const { return forcePoint->GetTransform(); }

    /// Puts the indicator on the main camera's line of sight to the point, INDICATOR_DEPTH_OFFSET in
    /// front of the camera, facing back along it, so it shows over the point. Without a main camera
    /// (a headless run) the indicator stays where it is. Done again, late in the frame, whenever the screen
    /// changes size, since the camera then takes another pose.
    void Init();
    void MakeRed();
    void MakeGreen();
    /// Offers the point: collider on, and back to red with the indicator animating to RED_SIZE.
    void EnableCollider();
    /// Withdraws the point: collider off, gray, the indicator shrinking away; the marker and shadow hide
    /// when the shrink ends.
    void DisableCollider();
    void SetActive(bool isActive);
    /// Draws the eye to the point: its indicator grows to `peakScale` times its size over `upTime` and
    /// settles back over `downTime` (seconds).
    void Pulse(float peakScale, float upTime, float downTime);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void AnimateIndicator(engine::Vec2 target, float duration = SIZE_ANIMATION_DURATION,
                          TweenCallback::Handler onComplete = nullptr);
    void Tint(const engine::Color& color);
    void SetIndicatorSize(engine::Vec2 size);

    int id = 0;
    engine::ScreenSizeWatch screenSize_;
};

}  // namespace game
