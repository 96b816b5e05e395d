/*
 * Checks that display frames of any length become game steps at sixty a second.
 */
#include <gtest/gtest.h>

#include "host/FramePacer.h"

namespace host {
namespace {

TEST(FramePacerTest, StepsSixtyTimesASecondOnAnyDisplay) {
    for (const int hertz : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        // Ten seconds must give 600 steps: two a frame at 30 Hz, and none on many frames at 240
        // Hz.
        for (int i = 0; i < hertz * 10; ++i) steps += pacer.advance(1000.0 / hertz).steps;
        EXPECT_EQ(steps, 600) << hertz;
    }
}

TEST(FramePacerTest, JitterGivesOneStepAFrame) {
    FramePacer pacer;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(pacer.advance(1000.0 / 60 + (i % 2 ? 2 : -2)).steps, 1);
}

TEST(FramePacerTest, ALongStallIsMostlySkipped) {
    FramePacer pacer;
    const auto plan = pacer.advance(1000);
    EXPECT_EQ(plan.steps, 4);
    // Four steps use 66.7 ms of the 1000, and the other 933.3 are dropped, not owed to the next
    // frame.
    EXPECT_NEAR(plan.skippedMs, 1000 - 4000.0 / 60, 1e-6);
    EXPECT_EQ(pacer.advance(1).steps, 0);
}

}  // namespace
}  // namespace host
