#pragma once

#include <optional>
#include <string>

namespace mobile {

/// Promotes one of the maker's other apps that the player does not have, a different one each time.
class CrossPromotion {
public:
    struct Entry {
        std::string package;  ///< its Android package id
        std::string pic;
        std::string link;
        std::string str;  ///< its name in the analytics
    };

    static void start(const std::string& name_package);
    /// The entry being shown.
    static const std::optional<Entry>& getData();
    /// Shows the server's fallback entry instead; once a launch.
    static void errorPhase();
};

}  // namespace mobile
