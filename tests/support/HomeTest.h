#pragma once

#include "framework/GameData.h"
#include "framework/TimeSync.h"
#include "progress/GoldManager.h"
#include "support/GameTest.h"

namespace support {

/// The whole game, with short ways to what the home screen changes.
class HomeTest : public GameTest {
protected:
    static constexpr double kMinute = 60'000;
    static constexpr double kHour = 60 * kMinute;

    static int gold() { return progress::GoldManager::getInstance().gold(); }
    static int gems() { return progress::GoldManager::getInstance().gem(); }
    static framework::SaveObject& save() { return framework::Framework::data().memoryLoad(); }

    template <class T = engine::Clip>
    static T& node(std::string_view path) {
        return dynamic_cast<T&>(*drive::findNode(path).value().object);
    }
    static std::string_view labelOf(std::string_view path) { return node(path).currentLabel(); }

    /// How many instances of a symbol show on top of the root.
    static int countOf(std::string_view symbol) {
        int count = 0;
        for (const auto& child : framework::Framework::root().children()) {
            const auto* clip = dynamic_cast<engine::Clip*>(child.get());
            if (clip && clip->symbolName() == symbol) ++count;
        }
        return count;
    }

    /// Lets that much real time pass in the background, and every panel notice.
    void comeBackAfter(double ms) {
        game->away(ms);
        step(90);
    }
};

}  // namespace support
