#pragma once

#include <filesystem>

namespace sheets {

// Each writes pages whose file names begin with `name`.
void drawPets(const std::filesystem::path& name);
void drawDrills(const std::filesystem::path& name);
void drawAtlas(const std::filesystem::path& name);
void drawSymbols(const std::filesystem::path& name);
/// A row of frames for each symbol that moves, and for each of its labelled sequences.
void drawStrips(const std::filesystem::path& name);

}  // namespace sheets
