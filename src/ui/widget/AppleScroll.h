#pragma once

#include <memory>
#include <optional>

#include "engine/display/Sprite.h"

namespace ui {

/// Drags a display object with a lag, lets it glide, and keeps it over its viewport. It ends when
/// the target leaves the stage.
class AppleScroll : public engine::Owner {
public:
    static constexpr unsigned VERTICAL = 1;
    static constexpr unsigned HORIZONTAL = 2;

    /// The viewport is in the coordinates of the target's parent.
    AppleScroll(engine::DisplayObject& target, const engine::Rect& viewport);

    /// The usual set-up: a screen's `list` scrolls up and down, masked by its `mc_rect`.
    static std::shared_ptr<AppleScroll> forList(const engine::Sprite& screen);

    unsigned direction = VERTICAL | HORIZONTAL;
    double strength = 100;  ///< the width of the edge zone in which the finger's pull fades
    bool inner = false;     ///< that zone lies inside the edges
    bool enable = true;
    engine::Point acc;  ///< the target moves by minus this, each frame

private:
    struct Axis;

    void start();
    void press(engine::DisplayObject& target);
    void step(engine::DisplayObject& target);
    void pull(const Axis& axis, const engine::Rect& content, bool fits, engine::Point pointer);
    void pullBack(const Axis& axis, const engine::Rect& content);
    /// How far the content, less `pad`, has left the viewport bare: negative at the far end.
    std::optional<double> overshoot(const Axis& axis, const engine::Rect& content,
                                    double pad) const;

    std::weak_ptr<engine::DisplayObject> target_;
    engine::Rect rect_;
    bool mouseEnable_ = false;
    engine::Point preveMousePoint_;
    engine::Point pressedAt_;
};

}  // namespace ui
