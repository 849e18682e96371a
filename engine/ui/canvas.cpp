/*
 * Lays out a tree of UI elements, paints it and finds what lies under a point. Layout works out
 * the frame in canvas units, then Visit walks down from the root and flattens the active graphics
 * into a node list, parents before children. CollectOverlay lays out first and paints that list
 * forwards; Raycast searches it backwards, so it answers for the latest layout and needs one to
 * have run. PlannedRect does without the list and climbs to the root instead.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/render_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"

namespace engine {
namespace {

ContextStatic<std::vector<Canvas*>> rootCanvases;

// The nearest handler at or above `object` (up to the root canvas) that `wants` the event.
PointerHandler* Nearest(Object* object, bool (PointerHandler::*wants)() const, Component*& component) {
    // A handler that does not want the event is passed over and the climb goes on. The root
    // canvas's own object is still asked before the loop stops there.
    for (; object; object = object->Parent()) {
        if (PointerHandler* handler = object->GetComponent<PointerHandler>();
            handler && (handler->*wants)()) {
            component = dynamic_cast<Component*>(handler);
            return handler;
        }
        if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsRoot()) break;
    }
    return nullptr;
}

}  // namespace

float CanvasScaler::ScaleFactor(const Vec2& screen) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blending logarithms makes the mix geometric. With a 1080 x 1920 reference, 2160 x 1920
    // pixels give 1 by width and 0 by height; a match of 0.5 yields 2^0.5, about 1.41.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(byWidth, byHeight));
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

CanvasFrame CanvasFrame::On(int width, int height, const SafeAreaInsets& insets, const CanvasScaler* scaler) {
    const Vec2 screen(static_cast<float>(width), static_cast<float>(height));
    const auto cut = [](int inset, float side) { return std::clamp(static_cast<float>(inset), 0.0f, side); };
    const Vec2 low(cut(insets.left, screen.x), cut(insets.bottom, screen.y));
    // Where insets overlap, the upper corner is held at the lower one: on a width of 100, left 80
    // and right 40 give 80 to 80. That empty side then makes ScaleFactor answer 1.
    const Vec2 high = glm::max(low, screen - Vec2(cut(insets.right, screen.x), cut(insets.top, screen.y)));
    CanvasFrame frame;
    // The safe part sets the scale, but the size covers the whole screen. With a 1080 x 1920
    // reference, a 1080 x 2000 screen and a top inset of 80 give scale 1, size 1080 x 2000 and a
    // safe height of 1920.
    frame.scale = scaler ? scaler->ScaleFactor(high - low) : 1.0f;
    frame.size = screen / frame.scale;
    frame.safe = {low / frame.scale, high / frame.scale};
    return frame;
}

CanvasFrame CanvasFrame::OnScreen(const CanvasScaler* scaler) {
    const Screen& screen = Context::Current().screen;
    return On(screen.Width(), screen.Height(), screen.SafeArea(), scaler);
}

const std::vector<Canvas*>& Canvas::Roots() {
    return rootCanvases.Get();
}

void Canvas::OnEnable() {
    root_ = true;
    for (Object* above = GetObject().Parent(); above; above = above->Parent()) {
        // Any canvas above counts, enabled or not. The answer is kept until the next enable, so
        // OnDisable undoes exactly what was registered here even if the object has moved in the
        // tree since.
        if (above->GetComponent<Canvas>()) root_ = false;
    }
    if (!root_) return;
    GetRenderRegistry().overlays.push_back(this);
    rootCanvases->push_back(this);
    GetPointerDispatcher();  // starts listening to the pointer
}

void Canvas::OnDisable() {
    if (!root_) return;
    auto& overlays = GetRenderRegistry().overlays;
    overlays.erase(std::remove(overlays.begin(), overlays.end(), this), overlays.end());
    std::vector<Canvas*>& roots = rootCanvases.Get();
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
}

void Canvas::Layout(int width, int height) {
    frame_ = CanvasFrame::On(width, height, Context::Current().screen.SafeArea(), GetComponent<CanvasScaler>());
    nodes_.clear();
    Inherited top;
    top.rect = {Vec2(0.0f), frame_.size};
    top.toScreen = {Vec2(frame_.scale), Vec2(0.0f)};
    Visit(GetObject(), top, true);
}

namespace {

// An object without a parent ends the climb too, canvas or not, so PlannedRect can always
// dereference the parent of what is left.
bool IsRootObject(const Object& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return !object.Parent() || (canvas && canvas->IsRoot());
}

// The rectangle `object` gives its children on the current screen: its own, or a root's safe rectangle.
UiRect PlannedArea(const Object& object) {
    if (IsRootObject(object)) return CanvasFrame::OnScreen(object.GetComponent<CanvasScaler>()).safe;
    return Canvas::PlannedRect(object);
}

}  // namespace

// Calls itself through PlannedArea, one parent at a time. A root's own rectangle is the full
// canvas while its children start from the safe one, the same split Visit makes; an object without
// a RectTransform passes its parent's area on.
UiRect Canvas::PlannedRect(const Object& object) {
    if (IsRootObject(object)) return {Vec2(0.0f), CanvasFrame::OnScreen(object.GetComponent<CanvasScaler>()).size};
    const UiRect outer = PlannedArea(*object.Parent());
    const auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->RectIn(outer) : outer;
}

UiRect Canvas::Bled(const UiRect& rect) const {
    // A hair of slack: an edge placed on the safe rectangle's comes out of float sums a little off it.
    constexpr float SLACK = 0.01f;
    const UiRect& safe = frame_.safe;
    UiRect grown = rect;
    // Taking the minimum keeps an edge that already lies beyond the canvas where it is. With a
    // safe bottom of 40, an edge at 40.005 moves to 0, one at 41 stays and one at -5 remains -5.
    if (rect.min.x <= safe.min.x + SLACK) grown.min.x = std::min(rect.min.x, 0.0f);
    if (rect.min.y <= safe.min.y + SLACK) grown.min.y = std::min(rect.min.y, 0.0f);
    if (rect.max.x >= safe.max.x - SLACK) grown.max.x = std::max(rect.max.x, frame_.size.x);
    if (rect.max.y >= safe.max.y - SLACK) grown.max.y = std::max(rect.max.y, frame_.size.y);
    return grown;
}

void Canvas::Visit(Object& object, const Inherited& parent, bool isRoot) {
    Inherited here = parent;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect && !isRoot) here.rect = rect->RectIn(parent.rect);
    const Vec3& scale = object.GetTransform().LocalScale();
    if (rect && !isRoot && (scale.x != 1.0f || scale.y != 1.0f)) {
        // The scale goes into the matrix only; the rectangle stays unscaled, so children are laid
        // out in unscaled units and inherit the scaling through toScreen.
        const Vec2 pivot = here.rect.min + here.rect.Size() * rect->pivot;
        here.toScreen = parent.toScreen.ScaledAbout(pivot, Vec2(scale.x, scale.y));
    }
    if (rect) {
        rect->rect_ = here.rect;
        rect->toScreen_ = here.toScreen;
    }
    // The group is applied before the node is recorded, so a graphic on the group's own object
    // obeys it as well.
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        here.alpha *= group->alpha;
        here.blocksRaycasts = here.blocksRaycasts && group->blocksRaycasts;
        here.interactable = here.interactable && group->interactable;
    }
    Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsActiveAndEnabled()) {
        Node& node = nodes_.emplace_back();
        node.object = &object;
        node.graphic = graphic;
        node.shadow = object.GetComponent<Shadow>();
        node.rect = rect && rect->bleeds ? Bled(here.rect) : here.rect;
        node.toScreen = here.toScreen;
        node.alpha = here.alpha;
        node.catchesInput = graphic->raycastTarget && here.blocksRaycasts;
        node.interactable = here.interactable;
    }
    // Must follow the node above: the root's own graphic keeps the full canvas, and only its
    // layout group and children are confined to the safe rectangle.
    if (isRoot) here.rect = frame_.safe;
    // Children are arranged before they are visited, because each visit reads the child's
    // placement through RectIn.
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>()) group->Arrange(here.rect);
    for (Transform* child : object.GetTransform().Children()) {
        Object& next = child->GetObject();
        if (!next.ActiveSelf()) continue;
        if (const Canvas* page = next.GetComponent<Canvas>(); page && !page->Enabled()) continue;
        Visit(next, here, false);
    }
}

bool Canvas::Raycast(const Vec2& screen, Hit& hit) const {
    // The last node painted lies on top, so the search starts at the end and the first catch wins.
    // Opacity plays no part: a node at alpha 0 is not drawn but can still catch the pointer.
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (!node->catchesInput || !node->toScreen.Apply(node->rect).Contains(screen)) continue;
        hit = Hit{};
        hit.element = node->object;
        hit.press = Nearest(node->object, &PointerHandler::TakesPress, hit.pressComponent);
        hit.drag = Nearest(node->object, &PointerHandler::TakesDrag, hit.dragComponent);
        hit.interactable = node->interactable;
        return true;
    }
    return false;
}

bool Canvas::CollectOverlay(int width, int height, DrawList& list) {
    Layout(width, height);
    batch_.Begin(list, {Vec2(0.0f), Vec2(static_cast<float>(width), static_cast<float>(height))});
    UiDrawContext context;
    context.batch = &batch_;
    context.pixelsPerUnit = frame_.scale;
    for (const Node& node : nodes_) {
        if (node.alpha <= 0.0f) continue;
        if (node.shadow && node.shadow->enabled && node.shadow->effectColor.a > 0.0f) {
            UiDrawContext shadow = context;
            const Vec2 grow(node.shadow->spread);
            // The spread widens each side before the offset moves the whole: a height of 0 to 100
            // with spread 2 and offset -4 becomes -6 to 98.
            shadow.rect = {node.rect.min - grow + node.shadow->effectDistance,
                           node.rect.max + grow + node.shadow->effectDistance};
            shadow.toScreen = node.toScreen;
            shadow.softness = node.shadow->softness;
            node.graphic->Draw(shadow,
                               node.shadow->effectColor.WithAlpha(node.shadow->effectColor.a * node.alpha));
        }
        context.rect = node.rect;
        context.toScreen = node.toScreen;
        // State tint multiplies the graphic's colour, and the groups' opacity is applied to alpha
        // alone. The shadow above takes the groups' opacity but not this tint.
        const Color tint = node.graphic->color * node.graphic->stateTint;
        node.graphic->Draw(context, tint.WithAlpha(tint.a * node.alpha));
    }
    batch_.End();
    UiAtlas& atlas = GetUiAtlas();
    // The upload waits until everything has drawn, since Font::Glyph writes a glyph into the atlas
    // when it is first asked for. If the atlas overflowed and Rebuild returns true, false goes
    // back before any upload, with the list already filled.
    if (atlas.Overflowed() && atlas.Rebuild()) return false;
    atlas.Upload();
    return true;
}

}  // namespace engine
