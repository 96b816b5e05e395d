/*
 * Brings a test to the points of a run at which popups open, stepping the game until its state
 * shows that it got there. The pet is reached through unchecked pointers, so a run must have built
 * it first.
 */
#pragma once

#include <vector>

#include "app/DrillGame.h"
#include "app/GameLogic.h"
#include "device/standin/AdsStandIn.h"
#include "engine/core/AppState.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "mobile/ADMobUtil.h"
#include "run/pet/PetGpu.h"
#include "support/GameTest.h"

namespace support {

/// The whole game, with short cuts to the moments at which a run opens its popups.
class RunPopupTest : public GameTest {
protected:
    static framework::GameData& data() { return framework::Framework::data(); }
    static framework::SaveObject& save() { return data().memoryLoad(); }
    static run::PetGpu& pet() { return *app::GameLogic::getInstance().drillGame->pet; }

    // Waits for the title to appear before waiting for it to go; the second wait alone could end
    // before the title had shown.
    void startRun() {
        framework::Framework::scene().goGame();
        waitFor("Res_PopTitle");
        stepUntil([] { return !shows("Res_PopTitle"); });
    }

    void waitForVideo() {
        stepUntil([] { return mobile::ADMobUtil::getInstance().isRewardedVideoReady(); });
    }
    void watchVideo() {
        step(device::AdsStandIn::kVideoFrames + device::AdsStandIn::kThanksFrames + 10);
    }
};

}  // namespace support
