/*
 * Answers what a definition implies at a given frame or scale, without building anything.
 */
#include "engine/symbol/Definition.h"

#include <algorithm>
#include <cmath>

namespace engine {

double Track::valueAt(int frame) const {
    const auto next =
        std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.frame > frame; });
    // Before the first key its value holds, so a track needs at least one key.
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // Never divides by zero, as next lies after the frame and last does not. From 0 at frame 1 to
    // 100 at frame 11, frame 6 gives progress 0.5, and 50 if the easing is linear.
    const double progress = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return last.value + (next->value - last.value) * next->easing(progress);
}

bool Definition::existsOn(int frame) const {
    return on.empty() || std::any_of(on.begin(), on.end(), [&](const Span& span) {
               return frame >= span.first && frame <= span.last;
           });
}

double Definition::restingScale() const {
    constexpr double kVanished = 0.3;
    for (const Track& track : tracks) {
        if (track.property != Track::Property::scaleX) continue;
        double largest = 0;
        for (const auto& key : track.keys) largest = std::max(largest, std::abs(key.value));
        const double last = std::abs(track.keys.back().value);
        // Keys 0, 1.2, 1 rest at 1; keys 1, 0 shrink away at the end, so the largest, 1, counts
        // instead.
        return last > largest * kVanished ? last : largest;
    }
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

Detail Definition::detailWithin(Detail outer) const {
    return {outer.scale * restingScale() * detail.value_or(1), outer.varies || detail.has_value()};
}

}  // namespace engine
