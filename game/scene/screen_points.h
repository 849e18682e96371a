#pragma once
/// Where things are on the screen, for whatever plays the game from outside as a finger would: the
/// whole-game tests' player and the browser page's test hooks.

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

/// The object at `path`: the first segment names an active object anywhere in the current context's
/// world, each further one a child of the one before; nullptr when any is missing.
engine::Object* FindByPath(std::string_view path);

/// The centre of `rect` on the screen now. The canvases are laid out when a pointer event comes, so its
/// root canvas is laid out here first, as the event would.
engine::Vec2 OnScreen(const engine::RectTransform& rect);
/// Where the main camera shows a point of the world.
engine::Vec2 OnScreen(const engine::Transform& transform);

}  // namespace game
