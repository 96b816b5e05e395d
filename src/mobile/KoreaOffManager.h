#pragma once

namespace mobile {

struct KoreaOffManager {
    /// By the device's language, not the one chosen in the options.
    static bool isKorea();
};

}  // namespace mobile
