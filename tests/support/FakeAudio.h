#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"

namespace support {

/// Knows only what was loaded, and plays it until it is stopped, so that a test hears each
/// voice's name and loudness.
struct FakeAudio final : engine::Audio {
    using Heard = std::pair<std::string, double>;

    void load(std::string_view name, Kind) override { names.emplace(name); }
    bool add(std::string_view name, std::string_view) override {
        return names.emplace(name).second;
    }
    bool has(std::string_view name) const override { return names.contains(name); }
    Voice play(std::string_view name, int, double volume) override {
        return voices.emplace(Voice{++started}, Heard(name, volume)).first->first;
    }
    bool isPlaying(Voice voice) const override { return voices.contains(voice); }
    void setVolume(Voice voice, double volume) override {
        if (isPlaying(voice)) voices[voice].second = volume;
    }
    void stop(Voice voice) override { voices.erase(voice); }
    void suspend() override { suspended = true; }
    void resume() override { suspended = false; }

    /// What still plays, oldest first.
    std::vector<Heard> heard() const {
        std::vector<Heard> result;
        for (const auto& [_, voice] : voices) result.push_back(voice);
        return result;
    }

    std::set<std::string, std::less<>> names;
    std::map<Voice, Heard> voices;
    std::uint64_t started = 0;
    bool suspended = false;
};

}  // namespace support
