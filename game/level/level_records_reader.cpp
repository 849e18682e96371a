/*
 * Turns the content nodes of part and prop files into RoverPart and Prop records. Problems are
 * reported on the node at fault and reading goes on, so one pass can show several mistakes in a
 * file. A record is given up only when its type cannot be read, and that test comes after the
 * other fields have been looked at. The part's type decides which tuning numbers and body fields
 * are accepted, so it is settled before they are read.
 */
#include "game/level/level_records_reader.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/templates.h"

namespace game {

using engine::ContentNode;

// AsChoice answers with an index into `spellings`. That list is filled in the order of ITEM_NAMES,
// so the same index finds the enum value; a negative one means that no spelling matched.
std::optional<Item> ReadItem(const ContentNode& node) {
    std::vector<std::string_view> spellings;
    for (const engine::ContentName<Item>& entry : ITEM_NAMES) spellings.push_back(entry.name);
    const int index = node.AsChoice(spellings);
    if (index < 0) return std::nullopt;
    return ITEM_NAMES[static_cast<std::size_t>(index)].value;
}

// An empty name passes without a report, and a null `templates` turns the check off.
void CheckTemplateName(const ContentNode& node, const std::string& name, const engine::Templates* templates) {
    if (templates != nullptr && !name.empty() && !templates->Has(name)) {
        node.Error("no template named \"" + name + "\"");
    }
}

namespace {

// The report lands on the field's own node rather than on the whole file. An unknown name is still
// returned, so the caller carries on with it.
std::string ReadTemplateName(const ContentNode& root, std::string_view key,
                             const engine::Templates* templates) {
    const ContentNode field = root.Field(key);
    std::string name = field.AsString();
    CheckTemplateName(field, name, templates);
    return name;
}

// Snap points and the centre of mass belong to bodies; on any other part they would be silently unused.
void RejectBodyOnlyField(const ContentNode& root, std::string_view key) {
    if (root.Has(key)) root.Field(key).Error("only a part of type \"Body\" has this field");
}

// An absent key stays nullopt, which leaves the value to the template. The minimum is 0 for force
// and impulse but 0.001 for mass and radius, so a booster may have no push, while a body may not
// have zero mass.
std::optional<float> ReadTuning(const ContentNode& root, std::string_view key) {
    if (!root.Has(key)) return std::nullopt;
    return root.Float(key, {.min = key == "force" || key == "impulse" ? 0.0 : 0.001});
}

// Which tuned numbers a kind's template reads; any other would be silently unused.
void ReadPartTuning(const ContentNode& root, RoverPart& part) {
    part.tuning.mass = ReadTuning(root, "mass");
    const bool wheel = part.type == RoverPartType::Wheel;
    const bool booster = part.type == RoverPartType::Booster;
    for (std::string_view key : {"force", "impulse", "radius"}) {
        // A wheel uses force and radius, a booster force and impulse, and other kinds none of the
        // three. An "impulse" on a wheel is therefore reported, while mass is accepted for every
        // kind.
        const bool used = key == "force" ? wheel || booster : key == "impulse" ? booster : wheel;
        if (!used && root.Has(key)) {
            root.Field(key).Error("a part of type \"" + RoverPartTypeName(part.type) + "\" has no such number");
        }
    }
    if (wheel || booster) part.tuning.force = ReadTuning(root, "force");
    if (booster) part.tuning.impulse = ReadTuning(root, "impulse");
    if (wheel) part.tuning.radius = ReadTuning(root, "radius");
}

}  // namespace

std::optional<RoverPart> ReadRoverPart(const ContentNode& root, std::string name,
                                       const engine::Templates* templates) {
    std::vector<std::string_view> typeNames;
    for (const engine::ContentName<RoverPartType>& entry : ROVER_PART_TYPE_NAMES)
        typeNames.push_back(entry.name);
    const int typeIndex = root.Field("type").AsChoice(typeNames);
    RoverPart part;
    part.name = std::move(name);
    // An unreadable type gives a negative index; clamping it to 0 keeps the lookup in range. The
    // first table entry then only stands in until the early return below drops the record.
    part.type = ROVER_PART_TYPE_NAMES[static_cast<std::size_t>(std::max(typeIndex, 0))].value;
    part.partObject = ReadTemplateName(root, "partObject", templates);
    part.buildVisuals = ReadTemplateName(root, "buildVisuals", templates);
    part.hasButton = root.BoolOr("hasButton", false);
    part.isToggle = root.BoolOr("isToggle", false);
    // A button needs an icon; without a button the icon is never shown.
    part.buttonSprite = part.hasButton ? root.String("buttonSprite") : root.StringOr("buttonSprite", "");
    part.toggleSprite = root.StringOr("toggleSprite", "");
    // The record's own default is passed as the fallback, so the default colours are defined in
    // one place, the struct.
    part.iconColor = root.ColorOr("iconColor", part.iconColor);
    part.shadowColor = root.ColorOr("shadowColor", part.shadowColor);
    part.additionalColor = root.ColorOr("additionalColor", part.additionalColor);
    part.hasCooldown = root.BoolOr("hasCooldown", false);
    part.cooldownTime = root.FloatOr("cooldownTime", 0.0f, {.min = 0.0});
    part.isPerSecond = root.BoolOr("isPerSecond", false);
    if (typeIndex < 0) {
        // Without a type it is unknown which of the body's fields belong here; only the type is reported.
        root.Has("snapPoints");
        root.Has("centerOfMass");
        for (std::string_view key : {"mass", "force", "impulse", "radius"}) root.Has(key);
        return std::nullopt;
    }
    ReadPartTuning(root, part);
    if (part.type == RoverPartType::Body) {
        // Points are appended in file order, and that order must be kept: a point's index is the
        // snap-point number levels use.
        for (const ContentNode& point : root.Array("snapPoints", 1)) {
            part.snapPoints.push_back(
                {point.GetVec3("position"), point.Vec3Or("rotation", engine::Vec3(0.0f))});
        }
        part.centerOfMass = root.Vec3Or("centerOfMass", engine::Vec3(0.0f));
    } else {
        RejectBodyOnlyField(root, "snapPoints");
        RejectBodyOnlyField(root, "centerOfMass");
    }
    return part;
}

std::optional<Prop> ReadProp(const ContentNode& root, const engine::Templates* templates) {
    const std::optional<Item> kind = ReadItem(root.Field("type"));
    // Shelf is only a placeholder that lets the template and spawn position be checked when the
    // kind is unreadable; such a prop is never returned.
    Prop prop(kind.value_or(Item::Shelf), ReadTemplateName(root, "template", templates));
    prop.spawnPosition = root.Vec3Or("spawnPosition", engine::Vec3(0.0f));
    if (!kind) return std::nullopt;
    return prop;
}

}  // namespace game
