/*
 * Builds pool descriptions, either from parts or from an existing pool, and derives changed ones
 * from them. The container arrives as a transform but is stored as a reference to its object, with
 * ObjectOf as the one place that converts it. The Set methods are const and leave their source
 * untouched, so calls can be chained and one description can serve as the base for several.
 */
#include "game/core/pool/settings.h"

#include "game/core/pool/pool.h"

namespace game {

namespace {
// A null transform gives an empty reference, which a pool reads as the scene root.
engine::Ref<engine::Object> ObjectOf(engine::Transform* transform) {
    return transform ? &transform->GetObject() : nullptr;
}
}  // namespace

PoolSettings::PoolSettings(std::string poolName, engine::Template singleTemplate, int poolSize, bool willGrow,
                           engine::Transform* container)
    : name(std::move(poolName)),
      type(PoolType::Single),
      singlePoolTemplate(std::move(singleTemplate)),
      size(poolSize),
      autoSizeIncrement(willGrow),
      objectsContainer(ObjectOf(container)) {}

PoolSettings::PoolSettings(std::string poolName, std::vector<MultiPoolTemplate> templates, int poolSize,
                           bool willGrow, engine::Transform* container)
    : name(std::move(poolName)),
      type(PoolType::Multi),
      multiPoolTemplatesList(std::move(templates)),
      size(poolSize),
      autoSizeIncrement(willGrow),
      objectsContainer(ObjectOf(container)) {}

// Takes over the configuration only: neither the copies nor the initialised state come along. A
// container that no longer exists reads as null here and leaves the new description without one.
PoolSettings::PoolSettings(const Pool& pool)
    : name(pool.Name()),
      type(pool.Type()),
      singlePoolTemplate(pool.SingleTemplate()),
      multiPoolTemplatesList(pool.MultiPoolTemplatesList()),
      size(pool.Size()),
      autoSizeIncrement(pool.AutoSizeIncrement()),
      objectsContainer(ObjectOf(pool.ObjectsContainer())) {}

// The result has to be used, since calling this for its effect on the source changes nothing.
PoolSettings PoolSettings::SetName(std::string value) const {
    PoolSettings copy = *this;
    copy.name = std::move(value);
    return copy;
}

// Changes the type alone. Templates set for the other type stay in the description, unused by the
// pool.
PoolSettings PoolSettings::SetType(PoolType value) const {
    PoolSettings copy = *this;
    copy.type = value;
    return copy;
}

PoolSettings PoolSettings::SetSingleTemplate(engine::Template value) const {
    PoolSettings copy = *this;
    copy.singlePoolTemplate = std::move(value);
    return copy;
}

// Weights are stored as given; RecalculateWeights is a separate call.
PoolSettings PoolSettings::SetMultiTemplatesList(std::vector<MultiPoolTemplate> value) const {
    PoolSettings copy = *this;
    copy.multiPoolTemplatesList = std::move(value);
    return copy;
}

PoolSettings PoolSettings::SetSize(int value) const {
    PoolSettings copy = *this;
    copy.size = value;
    return copy;
}

PoolSettings PoolSettings::SetAutoSizeIncrement(bool value) const {
    PoolSettings copy = *this;
    copy.autoSizeIncrement = value;
    return copy;
}

PoolSettings PoolSettings::SetObjectsContainer(engine::Transform* value) const {
    PoolSettings copy = *this;
    copy.objectsContainer = ObjectOf(value);
    return copy;
}

}  // namespace game
