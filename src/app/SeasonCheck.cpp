/*
 * Looks for a save object in an old store and runs `next` at once if there is none. Otherwise it
 * stops the root and shows a notice, whose removal carries the gems over, unlocks a pet and then
 * runs `next`.
 */
#include "app/SeasonCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/HidenManager.h"
#include "engine/store/Store.h"
#include "framework/GameData.h"
#include "progress/GoldManager.h"
#include "ui/popup/Popup.h"

namespace app {
namespace {

using framework::Framework;
using progress::GoldManager;

constexpr int kVeteranPet = 15;

engine::Store& oldStore() {
    return engine::store("test.drill.GameData");
}

void carryOver(const nlohmann::json& oldSave) {
    Framework::data().memoryLoad().season1 = true;
    Framework::data().memorySave();
    if (const auto gem = oldSave.find("gem"); gem != oldSave.end() && gem->is_number()) {
        auto& purse = GoldManager::getInstance();
        // The purse never shrinks: holding 50, an old 30 leaves 50 and an old 80 gives 80, up to
        // kMaxAmount.
        purse.setGem(std::clamp<double>(gem->get<double>(), purse.gem(), GoldManager::kMaxAmount));
    }
    HidenManager::unlock(kVeteranPet);
    oldStore().clear();
}

}  // namespace

void checkSeason(std::function<void()> next) {
    const auto oldSave = oldStore().data().value("data", nlohmann::json());
    if (!oldSave.is_object()) return next();

    Framework::root().stop();
    const auto notice = ui::showPopup("Res_pop_restart");
    notice->listenOnce(*notice, engine::Event::REMOVED_FROM_STAGE, [oldSave, next] {
        carryOver(oldSave);
        next();
    });
}

}  // namespace app
