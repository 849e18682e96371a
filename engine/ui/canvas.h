#pragma once
/// A canvas: the root of a tree of UI elements drawn over the scene, in screen space.
///
/// A canvas on an object with no canvas above it is a root: while enabled it is a screen overlay (drawn
/// after every camera) and takes part in pointer dispatch. Root canvases draw, and are hit, in ascending
/// `sortOrder`, so a higher order lies on top. A canvas below another (a page) draws with its parent in
/// hierarchy order, and only while it is enabled: a disabled page costs nothing and catches nothing.
///
/// Before each draw and each hit test the root lays out its tree for the screen: the CanvasScaler on its
/// object (if any) gives the scale from canvas units to pixels, layout groups place their children, and
/// every RectTransform gets its rectangle. A root's children lay out in its safe rectangle, the part of the
/// screen its safe area leaves (Screen::SafeArea), so no control lies under a notch or a system bar while
/// the scene draws under them; a backdrop that must cover the whole screen bleeds (RectTransform::bleeds). Within the tree, parents draw before children and siblings in
/// order, so later siblings lie on top; a shadow draws just before its graphic. Once warm, laying out and
/// drawing allocate nothing.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/render/screen_overlay.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_batch.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;
class Shadow;

/// How canvas units map to pixels. The screen's safe area is compared with `referenceResolution` by width
/// and by height; MatchWidthOrHeight blends the two scales geometrically by `matchWidthOrHeight` (0: follow
/// the width, 1: follow the height); Expand takes the smaller, so the safe rectangle is at least the
/// reference in both directions and a page made for the reference fits any shape of screen whole.
class CanvasScaler : public Component {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    Vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;

    /// Pixels per canvas unit for a safe area of `safe` pixels.
    float ScaleFactor(const Vec2& safe) const;
};

/// Where a root canvas lies on a screen: pixels per canvas unit, the canvas's size and its safe rectangle
/// (canvas units from its bottom-left corner). Code that places elements before a layout (or while their
/// page is off) starts from here, as the layout does.
struct CanvasFrame {
    float scale = 1.0f;
    Vec2 size{0.0f, 0.0f};
    UiRect safe;

    /// The frame `scaler` (none: a pixel a unit) gives a `width` x `height` pixel screen with `insets`.
    /// Insets that leave no room are cut back, so the safe rectangle never turns inside out.
    static CanvasFrame On(int width, int height, const SafeAreaInsets& insets, const CanvasScaler* scaler);
    /// The same on the current context's screen.
    static CanvasFrame OnScreen(const CanvasScaler* scaler);
};

class Canvas : public Behaviour, public ScreenOverlay {
public:
    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// Drawing and hit order among root canvases; higher lies on top.
    int sortOrder = 0;
    /// The camera whose rays pointer events carry (UiPointerEvent::worldRay); none: no rays.
    Ref<Camera> eventCamera;

    /// Whether this canvas has no canvas above it (decided when it is enabled).
    bool IsRoot() const { return root_; }
    /// Pixels per canvas unit, the canvas's size in its units and its safe rectangle, as of the last layout.
    float ScaleFactor() const { return frame_.scale; }
    Vec2 Size() const { return frame_.size; }
    const UiRect& SafeRect() const { return frame_.safe; }

    /// Lays the tree out for a `width` x `height` pixel screen with the current screen's safe area (roots
    /// only; done before drawing and hits).
    void Layout(int width, int height);

    /// The rectangle the next layout will give `object` on the current screen (canvas units), worked out
    /// from the settings up to its root canvas: for what is placed from the UI before a layout, or while
    /// its page is off and not laid out.
    static UiRect PlannedRect(const Object& object);

    /// What the pointer at `screen` pixels hits, topmost first (as of the last layout).
    struct Hit {
        Object* element = nullptr;        ///< the graphic's object that caught the pointer
        PointerHandler* press = nullptr;  ///< nearest handler at or above it that takes presses
        Component* pressComponent = nullptr;
        PointerHandler* drag = nullptr;  ///< nearest handler at or above it that takes drags
        Component* dragComponent = nullptr;
        bool interactable = true;  ///< every group above allows interaction
    };
    /// False when nothing that catches input lies under the point.
    bool Raycast(const Vec2& screen, Hit& hit) const;

    /// The overlay order: `sortOrder`. (It hides Behaviour::Order, the tick order, which a canvas has no use
    /// for since it does not tick.)
    int Order() const override { return sortOrder; }
    bool CollectOverlay(int width, int height, DrawList& list) override;

    /// Draw items the last CollectOverlay added.
    int LastDrawItems() const { return batch_.Items(); }

    /// The enabled root canvases of the current context, in the order they were enabled.
    static const std::vector<Canvas*>& Roots();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Node {
        Object* object = nullptr;
        Graphic* graphic = nullptr;
        const Shadow* shadow = nullptr;
        UiRect rect;
        UiMatrix toScreen;
        float alpha = 1.0f;
        bool catchesInput = true;
        bool interactable = true;
    };
    struct Inherited {
        UiRect rect;
        UiMatrix toScreen;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool interactable = true;
    };
    void Visit(Object& object, const Inherited& parent, bool isRoot);
    /// `rect` grown out to the canvas's edges along each edge on or past the safe rectangle's.
    UiRect Bled(const UiRect& rect) const;

    std::vector<Node> nodes_;
    UiBatch batch_;
    CanvasFrame frame_;
    bool root_ = false;
};

}  // namespace engine
