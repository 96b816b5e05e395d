/*
 * Lets a derived suite run once for each phone model: phones supplies the parameters, nameOf turns
 * them into test names, and the constructor puts the current one in options before a test launches
 * the game.
 */
#pragma once

#include "support/GameTest.h"

namespace support {

/// The whole game, once on each phone.
class BothPhonesTest : public GameTest, public testing::WithParamInterface<device::Model> {
public:
    static auto phones() { return testing::Values(device::Model::android, device::Model::ios); }
    static std::string nameOf(const testing::TestParamInfo<device::Model>& info) {
        return info.param == device::Model::android ? "Android" : "Ios";
    }

protected:
    BothPhonesTest() { options.device = GetParam(); }

    static bool onAndroid() { return GetParam() == device::Model::android; }
};

}  // namespace support
