#pragma once
/// Turns the canvas's quads into as few draw items as possible: consecutive geometry with the same
/// material joins one stream range, so a page drawn from the atlas is one draw call however busy it is.
/// Quads are in screen pixels; a clip (fill, text box) cuts them on the way, texture coordinates following.

#include "engine/render/draw_list.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class UiBatch {
public:
    /// Starts a frame's geometry; quads wholly outside `visible` (screen pixels) are left out, so a store
    /// page swiped off screen neither draws nor has its pictures uploaded.
    void Begin(DrawList& list, const UiRect& visible);
    /// Closes the last run of geometry into a draw item.
    void End();

    /// Clip applied to the quads that follow (nullptr: none). The clip must outlive those calls.
    void SetClip(const UiClip* clip) { clip_ = clip; }

    /// An axis-aligned quad, `uv` mapping its corners.
    void Quad(const Material& material, const UiRect& screen, const UiRect& uv, const Color& color);

    /// Draw items added so far (for tests and the benchmark).
    int Items() const { return items_; }

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };
    void Polygon(const Material& material, const Corner* corners, int count, const Color& color);
    void Flush();

    DrawList* list_ = nullptr;
    const Material* material_ = nullptr;
    std::uint32_t runStart_ = 0;
    const UiClip* clip_ = nullptr;
    UiRect visible_;
    int items_ = 0;
};

}  // namespace engine
