#pragma once
/// The small records shared by pools and pool descriptions: the pool kind and one weighted template of a
/// multi-type pool.

#include <vector>

#include "engine/core/templates.h"

namespace game {

enum class PoolType { Single = 0, Multi = 1 };

/// One template of a multi-type pool with its share of the random choice.
struct MultiPoolTemplate {
    MultiPoolTemplate() = default;
    MultiPoolTemplate(engine::Template source, int share, bool locked)
        : templateObject(std::move(source)), weight(share), isWeightLocked(locked) {}

    /// The template copies are made from (the word "template" itself is taken by the language).
    engine::Template templateObject;
    /// Share of 100 in the random choice.
    int weight = 0;
    /// RebalanceWeights leaves this weight alone.
    bool isWeightLocked = false;
};

/// Shares what the locked weights leave of 100 among the unlocked entries, in list order: each gets
/// remaining / unlocked, and the first (remaining % unlocked) of them one more. Three unlocked entries get
/// 34, 33, 33; a locked 40 and two unlocked get 40, 30, 30. A list without unlocked entries is left as it is.
void RebalanceWeights(std::vector<MultiPoolTemplate>& templates);

}  // namespace game
