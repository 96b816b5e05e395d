/*
 * Builds a matrix that gives red, green and blue the same weighted sum and keeps alpha.
 */
#pragma once

#include "engine/image/ColorMatrix.h"

namespace framework {

struct GrayFilter {
    static constexpr engine::ColorMatrix create() {
        // They add up to 1, so white stays white.
        constexpr float kRed = 0.3086F, kGreen = 0.6094F, kBlue = 0.082F;
        return {{kRed, kGreen, kBlue, 0, 0,  //
                 kRed, kGreen, kBlue, 0, 0,  //
                 kRed, kGreen, kBlue, 0, 0,  //
                 0,    0,      0,     1, 0}};
    }
};

}  // namespace framework
