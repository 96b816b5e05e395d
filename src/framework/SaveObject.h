#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace framework {

/// Fields that this version does not know, kept for the version that wrote them.
using UnknownFields = std::shared_ptr<const nlohmann::json>;

struct InvenEntry {
    int index = 0;
    int count = 1;
    UnknownFields unknown;
};

struct CanRecord {
    static constexpr int kTutorial = 0;
    static constexpr int kOrdinary = 1;

    int gold = 0;
    int gem = 0;
    int type = kOrdinary;
    bool premium = false;
    std::optional<double> time;  ///< when the wait ends, on the server clock
    UnknownFields unknown;

    int rewardGold() const { return premium ? gold * 2 : gold; }
};

/// Everything that lasts between launches, under the names it has on disk.
struct SaveObject {
    /// A field of the wrong type or out of range reads as missing.
    static SaveObject fromJson(const nlohmann::json& object);
    nlohmann::json toJson() const;
    /// Null makes the field missing. Throws std::invalid_argument for a value it cannot hold.
    void setField(const std::string& name, const nlohmann::json& value);

    std::vector<std::optional<bool>> newMark;  ///< see GameData::isEnable
    std::optional<int> tutori;  ///< 0 to 5. Beware that an empty optional is less than any number
    bool season1 = false;

    std::optional<std::int32_t> gold, gem, coin_exp;  ///< masked: go through GoldManager
    int coin_best = 0;
    int play_count = 0;

    std::optional<std::vector<InvenEntry>> inven;
    std::optional<int> inven_body, inven_drill;  ///< catalogue indexes

    std::optional<std::vector<std::optional<CanRecord>>> ar_can;
    std::optional<int> item_can_speed;  ///< 2 or 4

    int count_daily = 0;
    int count_saturday = 0;
    std::optional<int> time_daily;  ///< 1220 is the 20th of December
    int count_die = 0;
    int count_die_fire = 0;
    int count_die_spike = 0;

    std::set<std::string> coupon;  ///< the redeemed codes, in upper case
    bool check_notification_enable = false;
    bool readyGameCenter = false;

    int fever_count = 0;
    std::optional<int> fever_date;               ///< day of the month
    std::optional<double> time_fever, time_box;  ///< when each cool-down began, on the server clock

    UnknownFields unknown;
};

}  // namespace framework
