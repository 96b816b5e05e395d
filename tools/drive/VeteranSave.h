#pragma once

#include <nlohmann/json.hpp>

namespace drive {

/// The fields of a player who is through the tutorial and has had its gift.
inline nlohmann::json veteranSave() {
    return nlohmann::json::parse(R"({
        "tutori": 5,
        "newMark": [null, null, null, null, null, null, true],
        "inven": [{"index": 1, "count": 1}, {"index": 26, "count": 1}, {"index": 3, "count": 1}]
    })");
}

}  // namespace drive
