#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/event/EventDispatcher.h"

namespace framework {

/// The game's texts, from "lang/local.xml", in the current language.
class Localizing {
public:
    static constexpr std::string_view EN = "en";
    static constexpr std::string_view KO = "ko";
    static constexpr std::string_view JA = "ja";
    static constexpr std::string_view ES = "es";
    static constexpr std::string_view CN = "zh-cn";
    static constexpr std::string_view PT = "pt";
    static constexpr std::string_view FR = "fr";
    static constexpr std::string_view RU = "ru";
    static constexpr std::string_view TR = "tr";

    /// Loads the file on the next step, which throws AssetError if it is missing or broken, and
    /// selects the device's language.
    static void init();
    /// Sends COMPLETE when the file is loaded, and CHANGE when a language is selected.
    static engine::EventDispatcher& dispatcher();

    /// A language that the file lacks means English.
    static void setMode(std::string_view code = EN);
    static std::string getMode();

    /// The arguments, numbers or texts, stand in for "[[0]]", "[[1]]" and so on. A key that the
    /// language lacks gives the English text, and failing that an empty one.
    template <class... Args>
    static std::string get(std::string_view key, const Args&... args) {
        return fill(key, {fmt::format("{}", args)...});
    }
    /// For a number above 1, the plural: the text of key + "(P)", if there is one.
    static std::string getSP(std::string_view key, double number);

private:
    static std::string fill(std::string_view key, std::initializer_list<std::string> args);
};

}  // namespace framework
