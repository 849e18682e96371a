#pragma once
/// Small types shared by the 2D and 3D physics layers: layer masks, force modes and the layer collision
/// matrix. Layers are an object's layer number, 0..31; a mask holds bit (1 << layer) for each layer in it.

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = 0xffffffffu;
/// The mask holding only `layer` (0..31).
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << static_cast<unsigned>(layer & 31);
}

/// How a force given to a rigid body acts.
enum class ForceMode {
    Force,    ///< continuous, in newtons: integrated over the next step
    Impulse,  ///< instant change of momentum, in newton seconds
};

/// Which pairs of layers make contacts (and fire triggers). Symmetric; every pair collides at first.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() {
        for (LayerMask& row : rows_) row = ALL_LAYERS;
    }
    bool Collides(int layerA, int layerB) const { return (rows_[layerA & 31] & LayerBit(layerB)) != 0; }
    void SetCollides(int layerA, int layerB, bool collide) {
        Set(layerA & 31, LayerBit(layerB), collide);
        Set(layerB & 31, LayerBit(layerA), collide);
    }
    /// The layers that collide with `layer`.
    LayerMask CollisionMask(int layer) const { return rows_[layer & 31]; }
    bool operator==(const LayerCollisionMatrix&) const = default;

private:
    void Set(int row, LayerMask bit, bool on) { rows_[row] = on ? (rows_[row] | bit) : (rows_[row] & ~bit); }
    LayerMask rows_[32];
};

}  // namespace engine
