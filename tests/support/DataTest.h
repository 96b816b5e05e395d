#pragma once

#include "device/standin/WebStandIn.h"
#include "engine/store/DataFolder.h"
#include "framework/GameData.h"
#include "framework/Settings.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace support {

/// The engine with an empty data folder, the game's settings and the web stand-in.
class DataTest : public EngineTest {
protected:
    DataTest() {
        engine::provide(std::make_shared<engine::DataFolder>(folder.path()));
        engine::provide<engine::HttpClient>(web);
    }

    static framework::GameData& data() { return framework::Framework::data(); }
    static framework::SaveObject& save() { return data().memoryLoad(); }

    TempFolder folder;
    // Members are built in this order, before the constructor's body: web reads the coupons from
    // settings, so it has to stay below it.
    framework::Settings& settings =
        engine::provide(std::make_shared<framework::Settings>(framework::Settings::load()));
    std::shared_ptr<device::WebStandIn> web =
        std::make_shared<device::WebStandIn>(settings.coupons.gems);
};

}  // namespace support
