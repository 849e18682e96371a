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
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(byWidth, byHeight));
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

const std::vector<Canvas*>& Canvas::Roots() {
    return rootCanvases.Get();
}

void Canvas::OnEnable() {
    root_ = true;
    for (Object* above = GetObject().Parent(); above; above = above->Parent()) {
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
    const Vec2 screen(static_cast<float>(width), static_cast<float>(height));
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scale_ = scaler ? scaler->ScaleFactor(screen) : 1.0f;
    size_ = screen / scale_;
    nodes_.clear();
    Inherited top;
    top.rect = {Vec2(0.0f), size_};
    top.toScreen = {Vec2(scale_), Vec2(0.0f)};
    Visit(GetObject(), top, true);
}

void Canvas::Visit(Object& object, const Inherited& parent, bool isRoot) {
    Inherited here = parent;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect && !isRoot) here.rect = rect->RectIn(parent.rect);
    const Vec3& scale = object.GetTransform().LocalScale();
    if (rect && !isRoot && (scale.x != 1.0f || scale.y != 1.0f)) {
        const Vec2 pivot = here.rect.min + here.rect.Size() * rect->pivot;
        here.toScreen = parent.toScreen.ScaledAbout(pivot, Vec2(scale.x, scale.y));
    }
    if (rect) {
        rect->rect_ = here.rect;
        rect->toScreen_ = here.toScreen;
    }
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
        node.rect = here.rect;
        node.toScreen = here.toScreen;
        node.alpha = here.alpha;
        node.catchesInput = graphic->raycastTarget && here.blocksRaycasts;
        node.interactable = here.interactable;
    }
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>()) group->Arrange(here.rect);
    for (Transform* child : object.GetTransform().Children()) {
        Object& next = child->GetObject();
        if (!next.ActiveSelf()) continue;
        if (const Canvas* page = next.GetComponent<Canvas>(); page && !page->Enabled()) continue;
        Visit(next, here, false);
    }
}

bool Canvas::Raycast(const Vec2& screen, Hit& hit) const {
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
    context.pixelsPerUnit = scale_;
    for (const Node& node : nodes_) {
        if (node.alpha <= 0.0f) continue;
        if (node.shadow && node.shadow->enabled && node.shadow->effectColor.a > 0.0f) {
            UiDrawContext shadow = context;
            const Vec2 grow(node.shadow->spread);
            shadow.rect = {node.rect.min - grow + node.shadow->effectDistance,
                           node.rect.max + grow + node.shadow->effectDistance};
            shadow.toScreen = node.toScreen;
            shadow.softness = node.shadow->softness;
            node.graphic->Draw(shadow,
                               node.shadow->effectColor.WithAlpha(node.shadow->effectColor.a * node.alpha));
        }
        context.rect = node.rect;
        context.toScreen = node.toScreen;
        const Color tint = node.graphic->color * node.graphic->stateTint;
        node.graphic->Draw(context, tint.WithAlpha(tint.a * node.alpha));
    }
    batch_.End();
    UiAtlas& atlas = GetUiAtlas();
    if (atlas.Overflowed() && atlas.Rebuild()) return false;
    atlas.Upload();
    return true;
}

}  // namespace engine
