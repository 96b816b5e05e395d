/*
 * Builds paths in the asset folder and reads whole files, reporting a file that cannot be measured
 * or read as an AssetError that starts with its path.
 */
#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/core/AppState.h"

namespace engine {

AssetError::AssetError(const std::filesystem::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

std::filesystem::path assetPath(std::string_view name) {
    return shared<Assets>().folder / name;
}

std::string readAsset(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw AssetError(file, error.message());
    std::string bytes(size, '\0');
    // Reading fewer bytes than were measured also counts as a failure, so a file that has shrunk
    // in between is refused.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(file, "cannot be read");
    }
    return bytes;
}

}  // namespace engine
