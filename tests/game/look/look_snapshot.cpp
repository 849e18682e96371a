// Renders the room with a level's tracks (level 1 unless asked), coins, tapes, props and finish offscreen and writes a PNG, so
// the look can be judged by eye: look_snapshot OUT.png [SKIN_ID [LEVEL [CAMERA_X CAMERA_Y CAMERA_Z]]].
// Runs on SDL's offscreen driver unless SDL_VIDEODRIVER says otherwise.

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/content/content_reader.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/platform/offscreen_view.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/level_content.h"
#include "game/look/cardboard.h"
#include "game/look/look_templates.h"
#include "game/look/room.h"
#include "game/look/walls_behaviour.h"
#include "game/store/store_database_content.h"
#include "game/track/bezier.h"
#include "game/track/ground_renderer.h"

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
const game::GroundRenderer::Settings TRACK{1.6f, 0.4f, 2.0f, 0.0f, 10.0f};

// Places one copy of a named template, with the rotation in degrees. If the template yields no
// object, nothing is placed and the picture simply lacks it.
void Copy(const engine::Templates& templates, const std::string& name, const engine::Vec3& position,
          const engine::Vec3& rotation = engine::Vec3(0.0f)) {
    engine::Object* copy = templates.Get(name).Instantiate();
    if (!copy) return;
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetEulerAngles(rotation);
}

/// The level's tracks with their tapes and coins, laid out as the level loader does.
void LayOutTracks(const game::Level& level, const engine::Templates& templates) {
    for (const game::CardboardSave& track : level.cardboards) {
        engine::Object* object = engine::Object::Create("Cardboard");
        object->GetTransform().SetPosition(track.position);
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::PolygonCollider2D>();
        object->AddComponent<engine::MeshRenderer>().SetMaterial(game::look::TrackMaterial());
        auto& ground = object->AddComponent<game::GroundRenderer>(TRACK);
        // The ground is computed before the coins are laid, because the coin loop asks this same
        // renderer for its normals.
        ground.RecalculateGround(track.points);
        const auto& points = track.points;
        // Tells whether the current segment carries coins. It starts off for each track.
        bool coins = false;
        // Walks segments, not points. Writing the bound as i + 1 avoids the unsigned wrap that
        // size() - 1 would give for an empty list.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // A point marked battery flips the state and an unmarked one keeps it. With marks on
            // points 1 and 3, the segments starting at 1 and 2 get coins, and those from 0 and 3
            // do not.
            coins = coins != points[i].battery;
            if (!coins) continue;
            // The keys are offsets from their own point, so they are added to it to get the
            // curve's inner control points.
            const engine::Vec3 p0 = points[i].position, p1 = p0 + points[i].rightKey;
            const engine::Vec3 p3 = points[i + 1].position, p2 = p3 + points[i + 1].leftKey;
            // One coin per two units of length, rounded down: a segment of length 9 gets 4 coins,
            // and one shorter than 2 gets none.
            const int count = static_cast<int>(game::Bezier::AproximateLength(p0, p1, p2, p3) * 0.5f);
            for (int j = 0; j < count; ++j) {
                // Runs from 0 up to but not including 1, so the place where two segments meet does
                // not get two coins. For 4 coins t is 0, 0.25, 0.5 and 0.75.
                const float t = static_cast<float>(j) / static_cast<float>(count);
                engine::Object* coin = templates.Get(std::string(game::look::COIN_TEMPLATE)).Instantiate();
                // Track points are relative to the track, hence the added track position.
                coin->GetTransform().SetPosition(game::Bezier::EvaluateCubic(p0, p1, p2, p3, t) + track.position);
                const engine::Vec3 normal = ground.CalculateNormal(static_cast<int>(i), t);
                // Turns the coin's up direction onto the normal: a normal of (0, 1) gives 0
                // degrees and (-1, 0) gives 90.
                coin->GetTransform().SetEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(-normal.x, normal.y))});
            }
        }
        const std::string tape(game::look::TAPE_TEMPLATE);
        // front() and back() need a point to exist. The loader reports tracks with fewer than two,
        // and main stops on errors before it gets here.
        if (track.startTape) Copy(templates, tape, track.position + points.front().position);
        if (track.endTape) Copy(templates, tape, track.position + points.back().position);
    }
}

/// Level 0 shows every prop kind instead: standing ones in a row on a shelf line, wall ones on the wall.
void LayOutCatalogue(const game::LevelDatabase& levels, const engine::Templates& templates, float wallZ) {
    // Two separate cursors along x, so wall props and standing props each form their own gapless
    // row.
    float standing = -6.0f, hanging = -6.0f;
    for (const game::Prop& prop : levels.prop) {
        const bool onWall = prop.type == game::Item::Picture || prop.type == game::Item::WallClock ||
                            prop.type == game::Item::WallLamp || prop.type == game::Item::Door ||
                            prop.type == game::Item::Pano || prop.type == game::Item::Window;
        if (onWall) {
            const float y = prop.type == game::Item::Door ? -8.0f : 4.0f;
            Copy(templates, prop.templateName, {hanging, y, wallZ});
            // A Pano takes a wider step than other wall props: one placed at -6 puts the next at
            // 2.5 instead of -2.
            hanging += prop.type == game::Item::Pano ? 8.5f : 4.0f;
        } else {
            Copy(templates, prop.templateName, {standing, -3.0f, 1.0f});
            standing += 4.0f;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: look_snapshot OUT.png [SKIN_ID [LEVEL [CAMERA_X CAMERA_Y CAMERA_Z]]]\n";
        // Exit code 2 marks wrong usage; failures while setting up, loading or writing return 1.
        return 2;
    }
    engine::Context context;
    {
        engine::OffscreenView view(context, WIDTH, HEIGHT);
        if (!view.Ok()) return 1;

        const std::filesystem::path content = CR_SOURCE_DIR "/content";
        game::LevelContent levels = game::LoadLevelContent(content);
        engine::ContentFile storeFile = engine::ContentFile::Load(content / game::STORE_CATALOGUE_FILE);
        auto store = game::ReadStoreDatabase(storeFile);
        if (!levels.Ok() || !store) {
            for (const std::string& error : levels.errors) std::cerr << error << "\n";
            return 1;
        }
        // Has to come before anything is laid out, as coins, tapes, props and the finish are all
        // fetched by template name.
        game::look::RegisterLookTemplates(context.templates, levels.database);

        // The room is sized from all levels and not just the one shown, so pictures of different
        // levels share the same room.
        const game::look::RoomLayout layout = game::look::EncloseLevels(levels.database.levels);
        engine::Object* room = game::look::BuildRoom(layout);
        // Text that is not a number becomes 0. An id that matches no product leaves the walls as
        // BuildRoom made them.
        const int skin = argc > 2 ? std::atoi(argv[2]) : 1;
        for (const auto& product : store->Products()) {
            if (product->id == skin) room->GetComponent<game::WallsBehaviour>()->OnWallSkinSelected(*product);
        }

        const int levelNumber = argc > 3 ? std::atoi(argv[3]) : 1;
        if (levelNumber == 0) LayOutCatalogue(levels.database, context.templates, layout.backZ);
        const game::Level& level = levels.database.GetLevel(levelNumber);
        if (levelNumber > 0) LayOutTracks(level, context.templates);
        // For the catalogue an empty list stands in, so no level's props are mixed into the rows.
        for (const game::PropSave& prop : levelNumber > 0 ? level.itemSaves : std::vector<game::PropSave>{}) {
            // A saved prop stores its kind, not a template name, so the name is looked up here.
            // The loader rejects a second entry for a kind, so at most one copy is placed.
            for (const game::Prop& kind : levels.database.prop) {
                if (kind.type == prop.prop) Copy(context.templates, kind.templateName, prop.position, prop.rotation);
            }
        }
        if (levelNumber > 0) Copy(context.templates, std::string(game::look::FINISH_TEMPLATE), level.finishPosition);

        engine::Object* eye = engine::Object::Create("Camera");
        // The camera position needs all three coordinates; with one or two given, the default
        // applies.
        const engine::Vec3 at = argc > 6 ? engine::Vec3(std::atof(argv[4]), std::atof(argv[5]), std::atof(argv[6]))
                                         : engine::Vec3(5.0f, 2.5f, -15.0f);
        eye->GetTransform().SetPosition(at);
        // Looks along +z and about 16 degrees downwards, since the target lies 0.28 lower at a
        // distance of 1.
        eye->GetTransform().LookAt(at + engine::Vec3(0.0f, -0.28f, 1.0f));
        eye->AddComponent<engine::Camera>();

        // One frame has to run before the picture is saved, so that the objects created above get
        // updated and drawn.
        context.loop.RunFrame(1.0f / 60.0f);
        if (!view.WritePng(argv[1])) return 1;
    }
    std::cout << "wrote " << argv[1] << "\n";
    return 0;
}
