// Renders the rover offscreen and writes a PNG, so its look can be judged by eye (not a test): the shipped
// body with every part kind mounted, standing on a track, and the tray look of each kind in a row above.
// rover_snapshot OUT.png. Runs on SDL's offscreen driver unless SDL_VIDEODRIVER says otherwise.

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/platform/offscreen_view.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/tween/tween.h"
#include "game/level/level_content.h"
#include "game/look/cardboard.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/rover_templates.h"
#include "game/track/ground_renderer.h"

namespace {

constexpr int WIDTH = 720, HEIGHT = 540;

// Finds a part by name and ends the program with status 1 if there is none, so callers need no
// check. The reference points into the database, which must outlive its use.
const game::RoverPart& Part(const game::LevelDatabase& database, const std::string& name) {
    for (const auto& part : database.roverParts) {
        if (part->name == name) return *part;
    }
    std::cerr << "no part " << name << "\n";
    std::exit(1);
}

}  // namespace

// Returns 2 for a missing argument, 1 when the view, the content or the PNG fails, and 0 once the
// picture is written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: rover_snapshot OUT.png\n";
        return 2;
    }
    // Declared outside the block so that it outlives the view, which is built on it and destroyed
    // at the closing brace.
    engine::Context context;
    {
        engine::OffscreenView view(context, WIDTH, HEIGHT);
        if (!view.Ok()) return 1;
        engine::Object::Create("Initialiser")->AddComponent<game::Tween>().Init(300, 30, 0, false);

        game::LevelContent levels = game::LoadLevelContent(CR_SOURCE_DIR "/content");
        if (!levels.Ok()) return 1;
        // Must come before the first templates.Get() below, since the rover, its parts and the
        // tray visuals are all fetched by template name.
        game::RegisterRoverTemplates(context.templates, levels.database);
        const game::LevelDatabase& database = levels.database;

        // Two ground points at y -0.8 give a straight, level strip from x -6 to 6 for the rover to
        // stand on.
        engine::Object* track = engine::Object::Create("Cardboard");
        track->AddComponent<engine::MeshFilter>();
        track->AddComponent<engine::MeshRenderer>().SetMaterial(game::look::TrackMaterial());
        track->AddComponent<engine::PolygonCollider2D>();
        track->AddComponent<game::GroundRenderer>(game::GroundRenderer::Settings{.width = 2.0f, .height = 0.4f})
            .RecalculateGround({game::GroundPoint{{-6.0f, -0.8f, 0.0f}, {}, {}},
                                game::GroundPoint{{6.0f, -0.8f, 0.0f}, {}, {}}});

        auto* rover = context.templates.Get(std::string(game::ROVER_TEMPLATE)).Instantiate()->GetComponent<game::RoverBehavior>();
        // Has to be set before the parts are mounted below: it turns a part's data into a fresh
        // instance of its template.
        rover->partSource = [&context](const game::RoverPart& part) {
            return context.templates.Get(part.partObject).Instantiate()->GetComponent<game::RoverPartBehavior>();
        };
        const game::RoverPart& body = Part(database, "body");
        // The body gets six slot ids, 0 to 5, and the table below uses each of them once.
        rover->SetBody(context.templates.Get(body.partObject).Instantiate()->GetComponent<game::BodyPartBehavior>(),
                       &body, {0, 1, 2, 3, 4, 5});
        const std::pair<const char*, int> mounted[] = {
            {"wheel", 0}, {"wheel", 1}, {"spiked-wheel", 2}, {"rocket", 3}, {"wings", 4}, {"fan", 5}};
        for (const auto& [name, slot] : mounted) rover->PlacePartPermanent(Part(database, name), slot);
        // Six visuals spaced 1.8 apart run from -4.5 to 4.5, which centres the row on the camera's
        // x of 0.
        float x = -4.5f;
        for (const char* name : {"body", "wheel", "spiked-wheel", "fan", "rocket", "wings"}) {
            engine::Object* visuals = context.templates.Get(Part(database, name).buildVisuals).Instantiate();
            visuals->GetTransform().SetPosition({x, 3.0f, 0.0f});
            visuals->GetTransform().SetLocalScale(engine::Vec3(4.0f));
            x += 1.8f;
        }

        engine::Object* eye = engine::Object::Create("Camera");
        // The camera aims at y 1, about halfway between the track at -0.8 and the tray row at 3,
        // so both fit in the picture.
        eye->GetTransform().SetPosition({0.0f, 1.6f, -9.0f});
        eye->GetTransform().LookAt({0.0f, 1.0f, 0.0f});
        eye->AddComponent<engine::Camera>();
        // Thirty frames of 1/60 s make half a second of game time. A picture taken at once would
        // catch the parts still on their way.
        for (int i = 0; i < 30; ++i) context.loop.RunFrame(1.0f / 60.0f);  // the parts rise into place
        if (!view.WritePng(argv[1])) return 1;
    }
    std::cout << "wrote " << argv[1] << "\n";
    return 0;
}
