#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/symbol/Clip.h"
#include "framework/util/TweenManager.h"

namespace ui {

class MainButton;
class SceneCustom;
class SceneDrill;

/// Wires up the home screen that the root shows, and lets go of it when the root moves on.
class Home : public engine::Owner {
public:
    explicit Home(engine::Clip& rootClip);

private:
    enum Tab : std::size_t { kShop, kDrills, kMain, kPets, kTabCount };

    void highlight(Tab shown);
    void show(Tab shown);
    void guideNewPlayer();
    void showStartHint();
    void pointAtFirstDrill();
    void leave();

    // The root's children: they stay until leave(), which ends everything that uses them.
    engine::Clip& root;
    SceneDrill& scene_drill;
    SceneCustom& scene_custom;
    engine::DisplayObject& btn_start;
    std::array<engine::DisplayObject*, kTabCount> screens_{};
    std::array<MainButton*, kTabCount> buttons_{};

    framework::TweenManager tm;
    std::shared_ptr<engine::DisplayObject> res;  // the backdrop
    std::shared_ptr<engine::Clip> startHint_;
};

}  // namespace ui
