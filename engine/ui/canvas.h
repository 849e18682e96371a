#pragma once
/// A canvas: the root of a tree of UI elements drawn over the scene, in screen space.
///
/// Plain data for now: the renderer and the pointer dispatcher read it. Canvases are drawn (and hit by the
/// pointer) in ascending sort order, so a higher order lies on top.

#include "engine/core/component.h"

namespace engine {

class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// Drawing and hit order among canvases; higher lies on top.
    int sortOrder = 0;
};

}  // namespace engine
