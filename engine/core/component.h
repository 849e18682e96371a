#pragma once
/// A component: data or behaviour attached to one scene object for its whole life.

#include "engine/core/ref.h"

namespace engine {

class Object;
class Transform;

class Component : public Entity {
public:
    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;

    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool destroyRequested_ = false;
};

}  // namespace engine
