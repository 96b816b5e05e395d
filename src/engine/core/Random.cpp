#include "engine/core/Random.h"

#include "engine/core/AppState.h"

namespace engine {

// SplitMix64: the standard distributions differ from one library to the next.
double Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

double random() {
    return shared<Random>().next();
}

}  // namespace engine
