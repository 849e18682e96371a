#pragma once
/// SlotsController: the tray of part slots of the build phase. Each part a level offers waits as a tray
/// object (the part's build visuals, a small model floating in front of the camera over its slot image);
/// the tray lays them out, animates them between finger, slot and rover, decides which snap points are
/// offered for the part in hand, remembers which snap point holds which part the player mounted, and
/// asks for the launch button once every offered point holds one. The gestures come from UITouchHandler.
///
/// What the player had mounted at the last launch is kept: when the same level's parts come to the tray
/// again (a retry, a restart, a return from the menu) those parts go straight back onto their points, so
/// one tap launches the same rover again. Another level's parts start from an empty rover.
///
/// References and hooks the scene assembly sets (the pieces they reach sit above the rover):
/// - `slotsParent`, `slots`: the tray panel and its slot images, on the in-game page.
/// - `mainCanvas`: the UI controller's main canvas; its size maps slot positions to the viewport.
/// - `rover`: the scene's rover (the level controller's Rover).
/// - `visualsSource`: hands out a tray object of a part kind from the level pools, switched on (the level
///   controller's PoolsHandler.GetRoverpartVisuals). Called for each offered part when the tray objects
///   spawn, SPAWN_DELAY after InitSlots.
/// - `showPlayButton`: the in-game page's ShowPlayButton. Called by ResetAvailableSnaps whenever every
///   offered snap point holds a part the player mounted; nothing here hides the button again.
///
/// Slot positions are worked out from the rectangles' settings, not from the last canvas layout: the
/// in-game page may be switched off (and so not laid out) while the tray objects spawn under the menu.
/// When the screen changes size, the tray objects resting in their slots (or on their way home) move to
/// where the slots now are, in the same frame; one in the player's hand stays there.
///
/// Every animation and delay runs on the per-frame tween list in scaled time.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/render/ray.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tween/case.h"
#include "game/level/level_records.h"

namespace game {

class RoverBehavior;
class RoverPartBehavior;
class SnapPoint;

/// The point of a main-camera ray `depthOffset` in front of the camera along z: o + d t with
/// t = (o.z - (c.z - depthOffset)) / d.z, c the camera's position. Needs a main camera.
engine::Vec3 RayPointAtDepthOffset(const engine::Ray& cameraRay, float depthOffset);
/// The rotation that turns an object at `position` to face away from the main camera.
engine::Quat FacingAwayFromCamera(const engine::Vec3& position);

class SlotsController : public engine::Behaviour {
public:
    /// How long after InitSlots the tray objects appear (they fly in with the level).
    static constexpr float SPAWN_DELAY = 0.55f;
    /// Before the spawn, the offer for a part in hand waits until just after it.
    static constexpr float LATE_OFFER_DELAY = 0.56f;
    /// Tray objects float this far in front of the camera.
    static constexpr float TRAY_DEPTH_OFFSET = 2.0f;
    /// At rest a tray object takes up at most this share of its slot's width and height; it never grows
    /// past its own size (scale 1) in a large slot.
    static constexpr float SLOT_FILL = 0.9f;
    /// A tray object in hand grows to this scale.
    static constexpr float PICKED_SCALE = 1.2f;
    static constexpr float PICK_DURATION = 0.5f;
    static constexpr float RETURN_DURATION = 0.5f;
    /// A part tapped off the rover grows at the finger over this long before it flies home.
    static constexpr float REMOVED_GROW_DURATION = 0.4f;
    /// What a launch still waits for: each free point's indicator pulses to this size and back, and the
    /// tray panel nudges to NUDGE_SCALE and back, up in NUDGE_UP_TIME and down in NUDGE_DOWN_TIME.
    static constexpr float MISSING_PULSE_SCALE = 1.6f;
    static constexpr float NUDGE_SCALE = 1.08f;
    static constexpr float NUDGE_UP_TIME = 0.12f;
    static constexpr float NUDGE_DOWN_TIME = 0.3f;

    SlotsController() : Behaviour(engine::TickLateUpdate) {}

    engine::Ref<engine::RectTransform> slotsParent;
    std::vector<engine::Ref<engine::UIImage>> slots;
    /// The tray panel's backdrop: shown only while the tray has slots to show, so no empty strip stays
    /// along the bottom in a run or under the end pages (optional).
    engine::Ref<engine::Object> backdrop;
    /// The tray objects, index-aligned with `parts`.
    std::vector<engine::Object*> partVisuals;
    /// The offered parts, in the level's order; the level record owns them.
    std::vector<const RoverPartData*> parts;
    /// For every snap point that holds a part the player mounted, that part. Level-placed parts are not in
    /// it.
    std::map<SnapPoint*, RoverPartBehavior*> activeSnaps;
    std::shared_ptr<TweenCase> scaleCase;
    std::shared_ptr<TweenCase> moveCase;
    std::shared_ptr<TweenCase> rotationCase;
    /// The tray object the last tray animation was started on. Starting one on any tray object first ends
    /// everything that runs on that object.
    engine::Ref<engine::Object> tweenVisuals;

    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<RoverBehavior> rover;
    std::function<engine::Object*(const RoverPart&)> visualsSource;
    std::function<void()> showPlayButton;

    /// Whether the tray takes gestures: from InitSlots to the launch (HideSlots).
    bool IsOpen() const { return isOpen_; }
    /// Counts the tray's lay-outs and launches: a gesture begun under one count is void under the next
    /// (its tray object went back to the pool, or the rover drives).
    int LayoutCount() const { return layoutCount_; }
    /// Whether `part` is mounted on a snap point by the player (and so may be taken off again).
    bool IsPlayerMounted(const RoverPartBehavior& part) const;
    /// Whether every offered snap point holds a part the player mounted (true when none is offered).
    bool EveryPointFilled() const;
    /// A launch asked for with free points: their markers pulse and the tray panel nudges, showing the
    /// player what is missing. Asked again, the pulses start over.
    void ShowWhatIsMissing();
    /// What the launch buttons ask: true when every point is filled, else false after ShowWhatIsMissing.
    bool ReadyToLaunch();

    /// Resets the tray for a level: fixed parts are mounted at once, the others get slots and their tray
    /// objects SPAWN_DELAY later. `partsData` must outlive the level (the database's records do). When
    /// they are the parts of the last launch, the tray objects come at once and the parts then mounted go
    /// back onto their points.
    void InitSlots(const std::vector<RoverPartData>& partsData);
    /// At the launch: what is mounted is kept for the next InitSlots of the same parts; every slot image,
    /// tray object and snap marker goes off, and gestures end (IsOpen).
    void HideSlots();
    /// The player touched `pickable`: it grows in hand and the snap points its part may go to are offered.
    void GetFromSlot(engine::Object& pickable);
    /// Offers the snap points the part of `pickable` may go to and withdraws the others.
    void SetUpAvailableSlots(engine::Object& pickable);
    /// Sends `pickable` home to its slot and restores the offer for an empty hand.
    void ReturnToSlots(engine::Object& pickable);
    /// Mounts the part of `pickable` on `snap`; a part already there goes back to its slot.
    void PlacePart(engine::Object& pickable, SnapPoint& snap);
    /// The player tapped a mounted part: it shrinks on the rover while its tray object grows at the
    /// finger (screen point `presPosition`, pixels) and then flies home.
    void RemovePart(RoverPartBehavior& part, const engine::Vec2& presPosition);
    /// Takes a mounted part off and brings its tray object back, which is returned. A part with no tray
    /// object of its kind left (one the level placed) is left alone and its own object returned.
    engine::Object& SwapToVisuals(RoverPartBehavior& pickablePart, bool immediately);
    /// Offers every free available snap point again and asks for the launch button once all are filled.
    void ResetAvailableSnaps();
    /// Where the tray object of slot `slotId` rests.
    engine::Vec3 GetPositionInSlot(int slotId) const;
    /// The scale at which the tray object of slot `slotId` rests: what the camera shows of its models, on
    /// each side of its centre, stays within SLOT_FILL of the slot, so a tray of many small slots holds its
    /// parts apart. `rest` is the slot's point in the world (GetPositionInSlot).
    float RestScale(int slotId, const engine::Vec3& rest) const;
    /// A dragged tray object is over `snap`: it turns green, and a part mounted there hides as a preview.
    void ActivateSnap(SnapPoint& snap);
    /// The drag left `snap`: back to red, and a part mounted there shows again.
    void DisactivateSnap(SnapPoint& snap);

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    /// One part of the last launch: its index in `parts` and the id of the point it was on.
    struct KeptPlacement {
        std::size_t part = 0;
        int snapId = 0;
    };

    void SpawnVisuals();
    void KeepAssembly();
    void RestoreAssembly();
    /// Puts `visuals` of slot `index` at rest in its slot, facing away from the camera, at its rest scale.
    void RestInSlot(engine::Object& visuals, int index);
    /// The viewport point `offset` canvas units from the centre of slot `slotId`.
    engine::Vec3 SlotViewportPoint(int slotId, engine::Vec2 offset) const;
    void OfferSnapsFor(const engine::Object& pickable);
    /// Ends every animation and delayed step running on `pickable`, and tracks it.
    void TrackTweenVisuals(engine::Object& pickable);
    int IndexOf(const engine::Object& pickable) const;
    RoverPartBehavior* PartOn(SnapPoint& snap) const;

    // The spawn still to come; a second InitSlots before it runs replaces it, so one level never gets
    // the tray objects of two loads.
    std::shared_ptr<TweenCase> spawnCase;
    // The offer for a part taken before the spawn, still to come; it belongs to the lay-out it was asked in.
    std::shared_ptr<TweenCase> lateOfferCase;
    bool isOpen_ = false;
    int layoutCount_ = 0;
    const std::vector<RoverPartData>* levelParts_ = nullptr;
    const std::vector<RoverPartData>* keptParts_ = nullptr;
    std::vector<KeptPlacement> kept_;
    // Where each tray object was last sent to rest, index-aligned with partVisuals: one still there is
    // moved along when the screen changes size.
    std::vector<engine::Vec3> restPositions_;
    engine::ScreenSizeWatch screenSize_;
};

}  // namespace game
