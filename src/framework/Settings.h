#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace framework {

/// The values of the maker's accounts, under the names they have in assets/settings.json.
struct Settings {
    struct AdUnits {
        std::string full, banner, video;
    };
    struct Links {
        std::string facebook, youtube, site, game_page;
    };
    /// The codes that the reminders offer.
    struct Coupons {
        std::string d1, d2, saturday;
        std::vector<std::string> fallback;
        std::map<std::string, double> gems;  ///< what each code grants while no server is set
    };

    /// The game's settings with the overlay's, if there is one, laid over them.
    /// Throws an error that names the file and the key.
    static Settings load(const std::filesystem::path& overlay = {});

    // Base addresses with no slash at the end. The stand-in answers for one that is empty.
    std::string server, time_server, counter_server;

    std::string counter_site_key;
    std::string package_id;  ///< on Android
    std::string store_id;    ///< on iOS
    AdUnits android_ads, ios_ads;
    std::string android_analytics_key, ios_analytics_key;
    std::string android_leaderboard;
    std::map<std::string, std::string> android_achievements;  ///< by name, such as "score100"
    Links links;
    Coupons coupons;
};

/// What the app provided, or else the game's own.
const Settings& settings();

}  // namespace framework
