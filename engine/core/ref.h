#pragma once
/// Entities and the weak references that know when their target is gone.
///
/// Every scene object and component is an Entity: the world hands it a slot and a generation when it
/// is made, and bumps the slot's generation when it is really destroyed (at the end of the frame).
/// A Ref<T> keeps the pointer together with that pair, so Get() answers nullptr instead of a dangling
/// pointer once the target is gone. Refs are cheap values: copying one never allocates.

#include <cstddef>
#include <cstdint>

namespace engine {

class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

private:
    friend class World;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

namespace detail {
/// Whether (slot, generation) still names a live entity in the current context's world.
bool IsEntityAlive(std::uint32_t slot, std::uint32_t generation);
}  // namespace detail

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) {
            slot_ = target->Slot();
            generation_ = target->Generation();
        }
    }

    /// The target, or nullptr when it was never set or has been destroyed.
    T* Get() const {
        return target_ && detail::IsEntityAlive(slot_, generation_) ? target_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
