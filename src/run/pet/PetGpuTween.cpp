/*
 * Runs a yoyo tween on each named part that the clip has, trading its width against its height.
 * restart() drops the old tweens first, so that two never drive one shape.
 */
#include "run/pet/PetGpuTween.h"

#include "engine/symbol/Clip.h"

namespace run {

namespace {

struct Part {
    const char* name;
    double scale;
    double y;
};

constexpr Part kParts[] = {{"tw1", 1, 31.15}, {"tw2", 1.3, 36.6}, {"tw3", 1.3, 36.6}};
constexpr double kSquash = 0.1;

}  // namespace

PetGpuTween::PetGpuTween(engine::Clip& clip) : clip_(clip) {
    restart();
}

void PetGpuTween::restart() {
    tweens_.remove();
    for (const Part& part : kParts) {
        engine::DisplayObject* shape = clip_.find(part.name);
        if (!shape) continue;
        shape->y = part.y;
        const auto squash = [shape, scale = part.scale](double amount) {
            // For scale 1, amount 0 gives 0.9 wide and 1 tall; amount 0.1 gives 1 wide and 0.9
            // tall.
            shape->scaleX = scale * (1 - kSquash + amount);
            shape->scaleY = scale * (1 - amount);
        };
        tweens_.push(
            shape->tween({0, kSquash, engine::seconds(0.3), engine::ease::regularInOut}, squash)
                .yoyo());
    }
}

}  // namespace run
