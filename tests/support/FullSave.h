/*
 * Builds one JSON save for tests of reading and writing saves, mixing ordinary values with awkward
 * ones.
 */
#pragma once

#include <nlohmann/json.hpp>

namespace support {

/// A save object with every field set, and some that the game does not know.
inline nlohmann::json fullSave() {
    // The awkward ones are a negative gold, a gem count at the largest signed 32-bit integer, a
    // null among the entries of ar_can, and the keys x and from_the_future, which hold an empty
    // list and a nested object.
    return nlohmann::json::parse(R"({
        "newMark": [true, null, false], "tutori": 3, "season1": true,
        "gold": -5, "gem": 2147483647, "coin_exp": 7, "coin_best": 460, "play_count": 9,
        "inven": [{"index": 1, "count": 1, "skin": "red"}, {"index": 26, "count": 1},
                  {"index": 27, "count": 1}], "inven_body": 1, "inven_drill": 27,
        "ar_can": [null, {"gold": 40, "gem": 2, "type": 0, "premium": true, "time": 1.5, "x": []}],
        "item_can_speed": 4, "count_daily": 2, "count_saturday": 1, "time_daily": 1220,
        "count_die": 8, "count_die_fire": 3, "count_die_spike": 4, "coupon": {"PEEP": true},
        "check_notification_enable": true, "fever_count": 5, "fever_date": 20,
        "time_fever": 1700000000000, "time_box": 1700000000001, "readyGameCenter": true,
        "from_the_future": {"a": [1, null]}})");
}

}  // namespace support
