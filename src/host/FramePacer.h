#pragma once

namespace host {

/// Shares real time out into steps of exactly 1/60 s, whatever the display's rate.
class FramePacer {
public:
    struct Plan {
        int steps;
        double skippedMs;  ///< the part of a stall that is not caught up
    };

    Plan advance(double elapsedMs);
    double msUntilNextStep() const;

private:
    double owedMs_ = 0;
};

}  // namespace host
