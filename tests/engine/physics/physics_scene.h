#pragma once
/// Small scenes for the physics tests: stepping, ground, balls, track-like outlines and a trigger recorder.

#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace physics_test {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// Runs `steps` frames of one 0.02 s physics step each.
inline void Step(engine::Context& context, int steps) {
    for (int i = 0; i < steps; ++i) context.loop.RunFrame(0.02f);
}

/// The outline the cardboard track builder makes for a polyline: along the top from the first point to the
/// last, then back along the bottom, `thickness` lower. Clockwise with y up.
inline std::vector<Vec2> TrackOutline(const std::vector<Vec2>& top, float thickness) {
    std::vector<Vec2> outline = top;
    for (auto it = top.rbegin(); it != top.rend(); ++it) outline.push_back(*it - Vec2(0.0f, thickness));
    return outline;
}

/// A straight track top from `from` to `to` in `samples` points.
inline std::vector<Vec2> StraightTop(Vec2 from, Vec2 to, int samples) {
    std::vector<Vec2> top;
    for (int i = 0; i < samples; ++i)
        top.push_back(from + (to - from) * (static_cast<float>(i) / (samples - 1)));
    return top;
}

/// A static object with one polygon path.
inline engine::PolygonCollider2D& MakeOutline(std::string name, std::vector<Vec2> path, int layer = 0) {
    Object* object = Object::Create(std::move(name));
    object->SetLayer(layer);
    auto& collider = object->AddComponent<engine::PolygonCollider2D>();
    collider.SetPoints(std::move(path));
    return collider;
}

/// A dynamic circle body of `radius` at `position`.
inline engine::Rigidbody2D& MakeBall(std::string name, Vec2 position, float radius = 0.5f, int layer = 0) {
    Object* object = Object::Create(std::move(name));
    object->SetLayer(layer);
    object->GetTransform().SetPosition(Vec3(position, 0.0f));
    auto& body = object->AddComponent<engine::Rigidbody2D>();
    object->AddComponent<engine::CircleCollider2D>().SetRadius(radius);
    return body;
}

/// Notes every trigger entry its object hears: the other collider's object name, and whether the
/// body poses had already been written when it was heard.
class TriggerRecorder : public engine::Behaviour {
public:
    std::vector<std::string> heard;
    bool posesWrittenFirst = true;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        heard.push_back(other.GetObject().Name());
        if (engine::Rigidbody2D* body = other.AttachedRigidbody()) {
            const Vec3 written = body->GetTransform().Position();
            posesWrittenFirst = posesWrittenFirst && Vec2(written) == body->Position();
        }
    }
};

}  // namespace physics_test
