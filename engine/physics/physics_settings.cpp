/*
 * Reads gravity, layer names and ignored layer pairs from a content file, then hands them to the
 * 2D and 3D worlds. Layers are read before the pairs, because a pair refers to layers by name.
 */
#include "engine/physics/physics_settings.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/physics_world_2d.h"
#include "engine/physics/physics_world_3d.h"

namespace engine {

PhysicsSettings ReadPhysicsSettings(ContentFile& file) {
    PhysicsSettings settings;
    const ContentNode root = file.Root();
    settings.gravity2D = root.Vec2Or("gravity2D", settings.gravity2D);
    settings.gravity3D = root.Vec3Or("gravity3D", settings.gravity3D);

    // Parallel lists: entry i of both describes the same layer.
    std::vector<std::string> names;
    std::vector<int> numbers;
    for (const ContentNode& layer : root.Array("layers")) {
        std::string name = layer.String("name");
        const int number = layer.Int("layer", {.min = 0, .max = 31});
        // A duplicate is reported but still added below, which keeps both lists aligned.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) layer.Field("name").Error("layer \"" + name + "\" is named twice");
            if (numbers[i] == number)
                layer.Field("layer").Error("layer " + std::to_string(number) + " is named twice");
        }
        names.push_back(std::move(name));
        numbers.push_back(number);
    }
    // These views point into `names`, which must not change while they are in use.
    const std::vector<std::string_view> choices(names.begin(), names.end());
    for (const ContentNode& pair : root.ArrayOrEmpty("ignoreCollisions")) {
        const std::vector<ContentNode> sides = pair.Elements(2);
        if (sides.size() > 2) pair.Error("expected two layer names, found " + std::to_string(sides.size()));
        // A longer entry is reported yet its first two names still count; a shorter one is
        // skipped.
        if (sides.size() < 2) continue;
        const int first = sides[0].AsChoice(choices);
        const int second = sides[1].AsChoice(choices);
        if (first >= 0 && second >= 0) {
            // A choice is a position in the list, not a layer number: if the first layer listed
            // has number 8, choice 0 becomes numbers[0] = 8.
            settings.collisions.SetCollides(numbers[static_cast<std::size_t>(first)],
                                            numbers[static_cast<std::size_t>(second)], false);
        }
    }
    file.ReportUnknownFields();
    return settings;
}

// Reaches only the worlds current at the time of the call; both get the same collision matrix.
void ApplyPhysicsSettings(const PhysicsSettings& settings) {
    PhysicsWorld2D& world2D = PhysicsWorld2D::Current();
    world2D.SetGravity(settings.gravity2D);
    world2D.SetCollisionMatrix(settings.collisions);
    PhysicsWorld3D& world3D = PhysicsWorld3D::Current();
    world3D.SetGravity(settings.gravity3D);
    world3D.SetCollisionMatrix(settings.collisions);
}

}  // namespace engine
