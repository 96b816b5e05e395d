/*
 * Presses, drags and releases on a start button built by the test, and follows the scene to see
 * whether a run has begun.
 */
#include "engine/display/Quad.h"
#include "framework/GameUI.h"
#include "support/GameTest.h"

namespace framework {
namespace {

using GameUITest = support::GameTest;

TEST_F(GameUITest, OnlyAReleaseOverTheStartButtonStartsARun) {
    launchVeteran();
    const auto button = engine::make<engine::Sprite>();
    button->name = "btn_start";
    button->addChild(engine::make<engine::Quad>(100, 100, engine::Color{}));
    Framework::root().addChild(button);
    Framework::title();

    // The quad covers 100 by 100, so the finger goes down inside it and comes up outside at y 300.
    game->press(0, {50, 50});
    game->move(0, {50, 300});
    game->release(0);
    EXPECT_TRUE(Framework::scene().is(GameScene::HOME));
    game->tapAt({50, 50});
    EXPECT_TRUE(Framework::scene().is(GameScene::GAME));
}

}  // namespace
}  // namespace framework
