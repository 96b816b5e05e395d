#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "engine/symbol/Definition.h"

// The parts of a symbol file that speak of frames. Each throws on a fault.
namespace engine::timeline {

std::vector<Definition::Label> readLabels(const nlohmann::json& labels, int frames);
std::vector<Definition::Span> readSpans(const nlohmann::json& on, const Definition& clip);
std::vector<Track> readTracks(const nlohmann::json& keys, bool hasBox);

}  // namespace engine::timeline
