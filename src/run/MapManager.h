#pragma once

#include <cstdint>
#include <deque>

#include "engine/event/Owner.h"

namespace engine {
class Clip;
}

namespace run {

class BlockMapGpu;
class PetGpu;

/// Plays a run's schedule of boxes, waves, meteors and rocks, over and over and a little faster
/// each time. Its step is also what moves the run clock.
class MapManager : public engine::Owner {
public:
    enum class Type { box = 1, wave, meteor, rock };

    struct Entry {
        std::int64_t time;  ///< on the run clock
        Type type;
    };

    /// Starts the run clock from 0. The pet must stay on the map.
    void init(PetGpu& pet, BlockMapGpu& blockMap);
    void start() { isStart = true; }
    void pause() { isStart = false; }
    void remove() { endLife(); }

    const std::deque<Entry>& queue() const { return ar_map; }

private:
    void onEnterframe();
    void showProgress(double ms) const;
    void perform(Type type);

    std::deque<Entry> ar_map;
    PetGpu* player = nullptr;
    BlockMapGpu* map = nullptr;
    std::weak_ptr<engine::Clip> gauge_;
    bool isStart = false;
};

}  // namespace run
