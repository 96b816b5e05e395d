/*
 * Stateless helpers that each return a vector: a random reordering, a run of integers and a
 * partial walk.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace framework {

struct ArrayFunc {
    template <class T>
    static std::vector<T> shuffle(std::vector<T> left) {
        std::vector<T> result;
        result.reserve(left.size());
        while (!left.empty()) {
            // Each pick is taken from what is left, so no element comes twice. The erase shifts
            // the rest down, so the cost grows with the square of the length.
            const auto picked = left.begin() + engine::randomBelow(static_cast<int>(left.size()));
            result.push_back(std::move(*picked));
            left.erase(picked);
        }
        return result;
    }

    /// 0, 1, ..., count - 1.
    static std::vector<int> continual(int count) {
        // A negative count gives an empty vector instead of a huge size.
        std::vector<int> result(std::max(count, 0));
        std::iota(result.begin(), result.end(), 0);
        return result;
    }

    /// Calls `function` on each element from `start` on, and gives a copy of the array.
    template <class T, class F>
    static std::vector<T> operation(const std::vector<T>& array, std::size_t start, F function) {
        for (std::size_t i = start; i < array.size(); ++i) function(array[i]);
        return array;
    }
};

}  // namespace framework
