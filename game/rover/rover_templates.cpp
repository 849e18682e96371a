/*
 * Registers the builders that create the rover and its parts. Each part record is matched by name
 * against a fixed table, whose row supplies one builder for the working part and one for its tray
 * look, and both are registered under names taken from the record. An unmatched record adds a
 * problem text and the loop goes on, so one bad part does not keep the others from being
 * registered.
 */
#include "game/rover/rover_templates.h"

#include <string>

#include "engine/core/object.h"
#include "game/level/physics_helper.h"
#include "game/rover/part_templates.h"
#include "game/rover/rover_behavior.h"

namespace game {

namespace {

engine::TemplateBuilder RoverTemplate() {
    // Nothing is created here: the returned function makes a new rover object each time it is run.
    return [] {
        engine::Object* root = engine::Object::Create("Rover");
        root->SetLayer(static_cast<int>(PhysicsLayer::Rover));
        // The rigid body is added before the behaviour, so it is already on the object when
        // RoverBehavior arrives.
        auto& body = root->AddComponent<engine::Rigidbody2D>();
        body.SetMass(ROVER_MASS);
        // The rover falls by its own Gravity and damps its own turning, with its other forces.
        body.SetGravityScale(0.0f);
        body.SetAngularDrag(0.0f);
        body.SetSimulated(false);
        root->AddComponent<RoverBehavior>();
        return root;
    };
}

struct PartKind {
    std::string_view name;
    engine::TemplateBuilder (*working)(const RoverPart&);
    engine::TemplateBuilder (*visuals)(const RoverPart&);
};

// Both wheel rows share their template functions and differ only in the flag. A new kind needs a
// row here and its name in the problem text below.
constexpr PartKind PART_KINDS[] = {
    {"body", BodyPartTemplate, [](const RoverPart&) { return BodyVisualsTemplate(); }},
    {"wheel", [](const RoverPart& part) { return WheelPartTemplate(part, false); },
     [](const RoverPart& part) { return WheelVisualsTemplate(part, false); }},
    {"spiked-wheel", [](const RoverPart& part) { return WheelPartTemplate(part, true); },
     [](const RoverPart& part) { return WheelVisualsTemplate(part, true); }},
    {"fan", FanPartTemplate, [](const RoverPart&) { return FanVisualsTemplate(); }},
    {"rocket", RocketPartTemplate, [](const RoverPart&) { return RocketVisualsTemplate(); }},
    {"wings", WingsPartTemplate, [](const RoverPart&) { return WingsVisualsTemplate(); }},
};

}  // namespace

std::vector<std::string> RegisterRoverTemplates(engine::Templates& templates, const LevelDatabase& levels) {
    std::vector<std::string> problems;
    templates.Register(std::string(ROVER_TEMPLATE), RoverTemplate());
    for (const auto& part : levels.roverParts) {
        if (!part) continue;
        const PartKind* kind = nullptr;
        for (const PartKind& candidate : PART_KINDS) {
            // The match is exact, including case. Names in the table are unique, so at most one
            // row fits.
            if (candidate.name == part->name) kind = &candidate;
        }
        if (!kind) {
            problems.push_back("parts/" + part->name + ".json: no rover part kind of this name (known: body, "
                               "wheel, spiked-wheel, fan, rocket, wings), so it has no templates");
            continue;
        }
        templates.Register(part->partObject, kind->working(*part));
        templates.Register(part->buildVisuals, kind->visuals(*part));
    }
    return problems;
}

}  // namespace game
