#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// Ends every run. Being built turns the run into saved progress, so that quitting loses nothing.
/// Sends COMPLETE just before it leaves for the home screen.
class PopGameover : public engine::Clip {
public:
    static std::shared_ptr<PopGameover> create();
    /// The open popup, or null.
    static PopGameover* instance();

    /// What the OK button does.
    void goMain();

protected:
    void setUp() override;

private:
    static constexpr int kNoSlot = -1;

    void saveRun();
    void saveScore(int score);
    void fillCan();
    void guardBonus();
    /// Makes that much the whole loan.
    void lend(int gold);
    void showScore();
    void showReward();
    void greetBest();
    void showBestBanner();
    void onScore();
    void onVideoComplete();

    bool isBest = false;
    int coin_best = 0;
    int index = kNoSlot;  // the can slot that this run filled
    bool isPremium = false;
    int lent_ = 0;
};

}  // namespace ui
