/*
 * Spreads 100 over the weights in two passes: the first counts, the second assigns.
 */
#include "game/core/pool/types.h"

namespace game {

void RebalanceWeights(std::vector<MultiPoolTemplate>& templates) {
    int remaining = 100;
    int unlocked = 0;
    for (const MultiPoolTemplate& entry : templates) {
        if (entry.isWeightLocked) {
            remaining -= entry.weight;
        } else {
            ++unlocked;
        }
    }
    if (unlocked == 0) return;
    const int share = remaining / unlocked;
    int rest = remaining % unlocked;
    for (MultiPoolTemplate& entry : templates) {
        if (entry.isWeightLocked) continue;
        // With 100 left for three entries, share is 33 and rest 1, so only the first gets 34; rest
        // then drops to zero and below.
        entry.weight = rest > 0 ? share + 1 : share;
        --rest;
    }
}

}  // namespace game
