#pragma once

#include <string_view>

#include "engine/display/FramePass.h"
#include "engine/display/Input.h"
#include "engine/display/InputEvent.h"
#include "engine/display/Sprite.h"

namespace engine {

class TextField;

/// The device's screen, in pixels. Its first child is the GPU layer; the others make up the
/// vector list. Apart from both, and above them, lies the overlay.
class Stage : public Sprite {
public:
    Stage();

    Sprite& gpuLayer() { return *gpuLayer_; }
    /// Where the device draws over the app. It moves and takes input while the app is
    /// deactivated, and hears keys first: stopping one there keeps it from the app.
    Sprite& overlay() { return *overlay_; }
    Input& input() { return input_; }
    TextField* focus() const { return input_.focus(); }

    double stageWidth() const { return size_.x; }
    double stageHeight() const { return size_.y; }
    void resize(double width, double height);

    /// These nest, since the window and the device can each take the app away. The first
    /// deactivation sends DEACTIVATE and the last activation ACTIVATE.
    void deactivate();
    void activate();
    bool isActive() const { return absences_ == 0; }

    void playVectorFrame() { pass_.play(*this, gpuLayer_.get()); }
    void playGpuFrame() { pass_.play(*gpuLayer_); }
    void playOverlayFrame() { pass_.play(*overlay_); }

protected:
    void setUp() override { enterStage(); }

private:
    class Overlay;

    std::shared_ptr<Sprite> gpuLayer_;
    std::shared_ptr<Sprite> overlay_;
    Input input_{*this};
    FramePass pass_;
    Point size_;
    int absences_ = 0;
};

Stage& stage();

}  // namespace engine
