#pragma once

#include <optional>

#include "engine/symbol/Clip.h"
#include "run/pet/PetGpuTween.h"

namespace run {

class PetGpu;

/// A chick of the intro's crowd, which makes way for the pet.
class PetDummy : public engine::Sprite {
public:
    /// Settles near where it stands now.
    void init(PetGpu& pet);

protected:
    void setUp() override;

private:
    void onEnterframe();

    std::shared_ptr<engine::Clip> mc;
    std::shared_ptr<const PetGpu> player;
    double tx = 0;
    double ty = 0;
    std::optional<PetGpuTween> tw;
};

}  // namespace run
