#pragma once

#include "engine/display/Sprite.h"

namespace run {

/// The backdrop of a run and of the home screen. It takes a new colouring at every stage.
class BackgroundGpu : public engine::Sprite {
public:
    /// The glow of giant mode.
    void fxOn();
    void fxOff();

    void paint(engine::Canvas& canvas, const engine::Paint& paint) const override;

protected:
    void setUp() override;

private:
    void onChange();

    std::shared_ptr<engine::DisplayObject> img;
    std::shared_ptr<engine::DisplayObject> fx;
};

}  // namespace run
