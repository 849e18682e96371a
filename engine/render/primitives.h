#pragma once
/// Meshes every game needs, made by code: a quad and a box, both centred on the origin with unit size.

#include <memory>

#include "engine/render/mesh.h"

namespace engine::primitives {

/// A 1 x 1 quad in the x-y plane facing -z (towards the default camera); uv (0, 0) at the bottom-left.
std::shared_ptr<Mesh> Quad();
/// A 1 x 1 x 1 cube with flat faces (four vertices of its own per face) facing outwards; each face's uv
/// runs 0..1.
std::shared_ptr<Mesh> Box();

}  // namespace engine::primitives
