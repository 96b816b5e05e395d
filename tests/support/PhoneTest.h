#pragma once

#include <memory>

#include "device/Device.h"
#include "engine/event/EventDispatcher.h"
#include "support/GameTest.h"

namespace support {

/// The whole game, with a way in to its phone's stand-ins.
class PhoneTest : public GameTest {
protected:
    static constexpr double kMinute = 60 * 1000;
    static constexpr double kDay = 24 * 60 * kMinute;

    template <class StandIn, class Service>
    static StandIn& standIn(std::shared_ptr<Service> device::Device::*service) {
        return dynamic_cast<StandIn&>(*(device::current().*service));
    }

    /// Counts the events of that type from now on.
    static std::shared_ptr<const int> count(engine::EventDispatcher& source,
                                            engine::EventType type) {
        const auto heard = std::make_shared<int>();
        engine::appOwner().listen(source, type, [heard] { ++*heard; });
        return heard;
    }

    void launchOn(device::Model model) {
        options.device = model;
        launch();
    }
};

}  // namespace support
