#pragma once
/// PoolSettings: the plain description of a pool to make, filled by scene assembly (or read from content)
/// and handed to the Pool constructor or PoolManager::AddPool.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/templates.h"
#include "game/core/pool/types.h"

namespace game {

class Pool;

struct PoolSettings {
    /// The defaults: empty name, Single, no template, an empty list, size 10, growing, no container.
    PoolSettings() = default;
    /// A Single pool description with an empty template list. `size` copies are made at initialisation;
    /// `willGrow` makes one more copy whenever all are busy. A null container means the scene root.
    PoolSettings(std::string poolName, engine::Template singleTemplate, int poolSize, bool willGrow,
                 engine::Transform* container = nullptr);
    /// A Multi pool description without a single template; `size` copies are made per template.
    PoolSettings(std::string poolName, std::vector<MultiPoolTemplate> templates, int poolSize, bool willGrow,
                 engine::Transform* container = nullptr);
    /// The description of an existing pool, with a list of its own holding the same templates.
    explicit PoolSettings(const Pool& pool);

    // Builders: each returns a copy with one field changed.
    PoolSettings SetName(std::string value) const;
    PoolSettings SetType(PoolType value) const;
    PoolSettings SetSingleTemplate(engine::Template value) const;
    PoolSettings SetMultiTemplatesList(std::vector<MultiPoolTemplate> value) const;
    PoolSettings SetSize(int value) const;
    PoolSettings SetAutoSizeIncrement(bool value) const;
    PoolSettings SetObjectsContainer(engine::Transform* value) const;
    /// The defaults listed above.
    PoolSettings Reset() const { return PoolSettings(); }
    /// Rebalances multiPoolTemplatesList to a sum of 100 (see RebalanceWeights).
    void RecalculateWeights() { RebalanceWeights(multiPoolTemplatesList); }

    /// The registry key.
    std::string name;
    PoolType type = PoolType::Single;
    engine::Template singlePoolTemplate;
    /// The templates of a Multi pool, in choice order.
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    /// Copies made per template at initialisation.
    int size = 10;
    bool autoSizeIncrement = true;
    /// Parent of the copies; empty for the scene root.
    engine::Ref<engine::Object> objectsContainer;
};

}  // namespace game
