#pragma once
/// The records a level is made of. All are read-only once loaded; positions are world units in the x-y
/// plane (y up, z depth), rotations Euler angles in degrees, times seconds. Template objects are named by
/// their template registry name.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/level/level_enums.h"

namespace game {

/// One attachment point of a body part, as its template builder lays it out. Its index in the body's
/// list is the snap-point number that levels use.
struct SnapPointSave {
    engine::Vec3 position{0.0f};  ///< relative to the body
    engine::Vec3 rotation{0.0f};  ///< Euler angles; a part mounted there takes this rotation
};

/// Tuned numbers of a part's working template. Each may be left out of the part file; the template then
/// uses its kind's own value (docs/content-format.md lists them).
struct PartTuning {
    std::optional<float> mass;     ///< the part's own rigid body, kilograms
    std::optional<float> force;    ///< wheels: drive force on a track; boosters: continuous push
    std::optional<float> impulse;  ///< boosters: the kick at a press
    std::optional<float> radius;   ///< wheels: the wheel's radius
};

/// One kind of rover part.
struct RoverPart {
    std::string name;  ///< stable name that levels use ("spiked-wheel")
    RoverPartType type = RoverPartType::Body;
    std::string partObject;    ///< template of the working part mounted on the rover
    std::string buildVisuals;  ///< template of its look in the tray and while dragged
    bool hasButton = false;    ///< the mounted part gets an on-screen control button
    bool isToggle = false;     ///< the button toggles instead of acting while held
    std::string buttonSprite;  ///< icon of the button
    std::string toggleSprite;  ///< second icon; not read at run time
    engine::Color iconColor = engine::Color::White();
    engine::Color shadowColor = engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    engine::Color additionalColor = engine::Color::White();  ///< toggle base or progress image
    bool hasCooldown = false;  ///< the button is locked for `cooldownTime` seconds after release
    float cooldownTime = 0.0f;
    bool isPerSecond = false;  ///< not read at run time
    /// Bodies only: the attachment points in their fixed order, and the centre of mass, relative to the body.
    std::vector<SnapPointSave> snapPoints;
    engine::Vec3 centerOfMass{0.0f};
    PartTuning tuning;

    RoverPartType Type() const { return type; }
    const std::string& PartObject() const { return partObject; }
    const std::string& BuildVisuals() const { return buildVisuals; }
    bool HasButton() const { return hasButton; }
    bool IsToggle() const { return isToggle; }
    const std::string& ButtonSprite() const { return buttonSprite; }
    const std::string& ToggleSprite() const { return toggleSprite; }
    engine::Color IconColor() const { return iconColor; }
    engine::Color ShadowColor() const { return shadowColor; }
    engine::Color AdditionalColor() const { return additionalColor; }
    bool HasCooldown() const { return hasCooldown; }
    float CooldownTime() const { return cooldownTime; }
    bool IsPerSecond() const { return isPerSecond; }
};

/// A part as one level offers it: in the tray, or fixed on the body from the start.
struct RoverPartData {
    std::shared_ptr<const RoverPart> part;
    std::vector<int> alowedSlots;  ///< snap-point numbers the player may attach it to
    bool isPlacedAlready = false;  ///< fixed on the body at `slot` when the level is laid out
    int slot = 0;

    const RoverPart* Part() const { return part.get(); }
    const std::vector<int>& AlowedSlots() const { return alowedSlots; }
    bool IsPlacedAlready() const { return isPlacedAlready; }
    int Slot() const { return slot; }
};

/// One prop kind in the database.
struct Prop {
    Item type = Item::Shelf;
    /// The template copies are made from (the engine's word for it is "template", a C++ keyword).
    std::string templateName;
    engine::Vec3 spawnPosition{0.0f};  ///< not read at run time

    Prop() = default;
    explicit Prop(Item kind) : type(kind) {}
    Prop(Item kind, std::string templateObject) : type(kind), templateName(std::move(templateObject)) {}

    Item Type() const { return type; }
    const std::string& Template() const { return templateName; }
};

/// One placed prop.
struct PropSave {
    Item prop = Item::Shelf;
    engine::Vec3 position{0.0f};  ///< world
    engine::Vec3 rotation{0.0f};  ///< Euler angles, applied as the object's world rotation

    PropSave() = default;
    PropSave(Item kind, engine::Vec3 at, engine::Vec3 turn) : prop(kind), position(at), rotation(turn) {}

    Item Prop() const { return prop; }
    engine::Vec3 Position() const { return position; }
    engine::Vec3 Rotation() const { return rotation; }
};

/// One control point of a track. Segment i is the cubic Bezier curve position(i), position(i) +
/// rightKey(i), position(i+1) + leftKey(i+1), position(i+1).
struct GroundPoint {
    engine::Vec3 position{0.0f};  ///< anchor, relative to the track's position
    engine::Vec3 leftKey{0.0f};   ///< incoming handle, offset from position
    engine::Vec3 rightKey{0.0f};  ///< outgoing handle, offset from position
    /// Coin toggle: segment i carries coins when an odd number of points 0..i are flagged.
    bool battery = false;
};

/// One cardboard track.
struct CardboardSave {
    std::vector<GroundPoint> points;  ///< in track order, relative to `position`; at least two
    engine::Vec3 position{0.0f};      ///< world position of the track object
    bool startTape = false;           ///< a tape at the first control point
    bool endTape = false;             ///< a tape at the last control point

    void SetPoints(std::vector<GroundPoint> newPoints, bool withStartTape, bool withEndTape) {
        points = std::move(newPoints);
        startTape = withStartTape;
        endTape = withEndTape;
    }
};

/// One level.
struct Level {
    std::string name;                           ///< stable name in the database ("level-02")
    std::shared_ptr<const RoverPart> bodyPart;  ///< a part of type Body
    std::vector<RoverPartData> parts;           ///< offered in the tray or fixed on the body
    std::vector<PropSave> itemSaves;
    engine::Vec3 finishPosition{0.0f};
    std::vector<int> activeSlots;  ///< snap-point numbers of the body in use in this level
    std::vector<CardboardSave> cardboards;

    const RoverPart* BodyPart() const { return bodyPart.get(); }
    const std::vector<RoverPartData>& Parts() const { return parts; }
    const std::vector<CardboardSave>& Cardboards() const { return cardboards; }
    int PartsAmount() const { return static_cast<int>(parts.size()); }
};

}  // namespace game
