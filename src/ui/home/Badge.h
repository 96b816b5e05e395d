#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// The red dot that tells the player there is something to buy.
class Badge : public engine::Clip {
protected:
    void setUp() override;
    virtual void update() = 0;

    /// Updates this long after every change of gold.
    void followGold(double delayMs);
    void showNumber(const std::string& text) const;
};

/// Shows once the gold reaches a threshold that grows with every pet owned.
class BadgePet : public Badge {
protected:
    void setUp() override;
    void update() override;
};

/// Shows while a drill that is not owned is affordable.
class BadgeDrill : public Badge {
protected:
    void setUp() override;
    void update() override;
};

/// Counts the upgrades that are affordable.
class BadgeUpgrade : public Badge {
protected:
    void setUp() override;
    void update() override;
};

}  // namespace ui
