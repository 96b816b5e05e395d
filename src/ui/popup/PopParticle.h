#pragma once

#include <vector>

#include "engine/symbol/Clip.h"

namespace ui {

/// A shower of confetti from the top of the stage: a burst at first, and then a drift.
class PopParticle : public engine::Sprite {
public:
    static constexpr unsigned max_count = 60;

    /// The pieces made so far.
    unsigned count() const { return count_; }

protected:
    void setUp() override;

private:
    struct Piece {
        std::shared_ptr<engine::Clip> clip;
        double speed;  // points a frame
        double r;      // degrees a frame
    };

    void addPiece();
    void movePieces();

    unsigned count_ = 0;
    std::vector<Piece> ar_mc;
};

}  // namespace ui
