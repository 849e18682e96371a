/*
 * Finds objects by a slash-separated path and turns interface rectangles and world positions into
 * screen points, working on the current context's world and screen.
 */
#include "game/scene/screen_points.h"

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/view/camera_controller.h"

namespace game {

engine::Object* FindByPath(std::string_view path) {
    std::size_t slash = path.find('/');
    engine::Object* object = engine::Context::Current().world.Find(path.substr(0, slash));
    while (object && slash != std::string_view::npos) {
        // For "UI/Page/Play", "UI" is looked up in the world, then "Page" and "Play" below it. On
        // the last segment `slash` is npos, and the oversized length is cut at the end of the
        // path.
        const std::size_t from = slash + 1;
        slash = path.find('/', from);
        engine::Transform* child = object->GetTransform().Find(path.substr(from, slash - from));
        object = child ? &child->GetObject() : nullptr;
    }
    return object;
}

engine::Vec2 OnScreen(const engine::RectTransform& rect) {
    engine::Canvas* root = nullptr;
    for (const engine::Transform* at = &rect.GetTransform(); at; at = at->Parent()) {
        // The walk goes on to the top, so the outermost canvas wins over nested ones.
        if (auto* canvas = at->GetObject().GetComponent<engine::Canvas>()) root = canvas;
    }
    const engine::Screen& screen = engine::Context::Current().screen;
    if (root) root->Layout(screen.Width(), screen.Height());
    return rect.ScreenRect().Center();
}

engine::Vec2 OnScreen(const engine::Transform& transform) {
    const engine::Vec3 point = CameraController::MainCamera()->WorldToScreenPoint(transform.Position());
    return {point.x, point.y};
}

}  // namespace game
