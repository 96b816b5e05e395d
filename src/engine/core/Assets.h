#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A missing or broken asset. The game cannot go on without it.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::filesystem::path& file, std::string_view problem);
};

/// Where the running app's read-only files are.
struct Assets {
    std::filesystem::path folder;
};

std::filesystem::path assetPath(std::string_view name);

/// The whole file; throws AssetError.
std::string readAsset(const std::filesystem::path& file);

}  // namespace engine
