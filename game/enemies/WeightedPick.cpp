/*
 * Picks an index by running total: with weights 1, 2 and 3, a draw of 2.5 passes 1, stops at 3 and
 * gives index 1.
 */
#include "game/enemies/WeightedPick.h"

namespace game {

float SumWeights(std::span<const float> weights) {
    float sum = 0.0f;
    for (const float w : weights) sum += w;
    return sum;
}

int PickWeighted(std::span<const float> weights, float draw) {
    float running = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (draw <= running) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game
