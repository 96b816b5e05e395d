#pragma once

#include <memory>
#include <vector>

#include "engine/symbol/Clip.h"

namespace run {

class BlockMapIntroGpu;
class ControllerGpu;
class PetDummy;
class PetGpu;

/// The intro level: a walk through the farm, the factory behind it, and the story that leads into
/// the first run. It needs IntroGpu's bundle, and ends with its scene.
class DrillGameIntro : public engine::Owner {
public:
    DrillGameIntro();

    void init();

private:
    enum Step { kFarm, kFactory };

    void buildWorld();
    void addCrowdRow(engine::Point first);
    void onEnterframe();
    void turnDark();
    void playEnding();
    void remove();
    void leave();

    engine::Clip& root;
    std::shared_ptr<engine::Clip> area;  ///< scenery in front of the level
    Step step = kFarm;

    std::shared_ptr<engine::Clip> intro_bg;
    std::shared_ptr<engine::Clip> mc_factory;
    std::shared_ptr<engine::Clip> mc_siren;
    std::shared_ptr<engine::Clip> mc_map;
    std::shared_ptr<engine::Clip> mc_turori;
    std::shared_ptr<engine::Clip> fx;
    std::shared_ptr<BlockMapIntroGpu> blockMap;
    std::shared_ptr<ControllerGpu> controll;
    std::shared_ptr<PetGpu> pet;
    std::vector<std::shared_ptr<PetDummy>> ar_dummy;

    std::shared_ptr<engine::Clip> ending_;
    engine::Handle stepping_;
};

}  // namespace run
