/*
 * Opens a tab as a veteran player, drags its content and looks up what is visible there. A test
 * opens the tab first, then works with paths, as content moves under fixed screen points.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "progress/GoldManager.h"
#include "progress/InvenManager.h"
#include "support/GameTest.h"

namespace support {

/// For the screens that scroll and sell.
class TabTest : public GameTest {
protected:
    void openTab(std::string_view button, const nlohmann::json& fields = nlohmann::json::object()) {
        launchVeteran(fields);
        tap(button);
        game->takeLog();
    }

    /// One finger, in ten even moves. It rests at the end unless it is to fling the content.
    void drag(engine::Point from, engine::Point by, bool fling = false) {
        // Each point is worked out from the start, so rounding doesn't pile up and the tenth lands
        // on the full distance: by -200, the first move is at -20 and the last at -200.
        constexpr int kMoves = 10;
        game->press(1, from);
        for (int i = 1; i <= kMoves; ++i) {
            game->move(1, {from.x + by.x * i / kMoves, from.y + by.y * i / kMoves});
            step();
        }
        if (!fling) step(20);
        game->release(1);
        step(90);
    }

    // Takes the first visible node whose path ends this way, so a short name shared by several
    // rows needs more of its path. A node of another type than T throws std::bad_cast.
    template <class T = engine::DisplayObject>
    static T& object(std::string_view path) {
        for (const auto& node : drive::visibleNodes()) {
            if (node.path.ends_with(path)) return dynamic_cast<T&>(*node.object);
        }
        throw std::invalid_argument("nothing visible is called " + std::string(path));
    }
    static engine::Point centreOf(std::string_view path) {
        return drive::findNode(path).value().bounds.centre();
    }

    static int gold() { return progress::GoldManager::getInstance().gold(); }
    static int gems() { return progress::GoldManager::getInstance().gem(); }
    static progress::InvenManager& inventory() { return progress::InvenManager::getInstance(); }
};

}  // namespace support
