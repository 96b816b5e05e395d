#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace engine {

/// The app's only dice. The sequence is the same on every platform, so a seed replays a game.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}
    double next();

private:
    std::uint64_t state_;
};

/// Uniform in [0, 1).
double random();

/// Uniform in 0 .. count - 1.
inline int randomBelow(int count) {
    return static_cast<int>(random() * count);
}

template <class List>
const auto& randomOf(const List& list) {
    return list[static_cast<std::size_t>(randomBelow(static_cast<int>(std::size(list))))];
}

}  // namespace engine
