/*
 * Pairs the unparsed JSON text of a symbol file with its path, which later names the file in
 * errors.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct SymbolFile {
    // Both throw AssetError.
    static std::vector<SymbolFile> inFolder(const std::filesystem::path& folder);
    static std::vector<SymbolFile> inBundle(const std::filesystem::path& zip);

    std::filesystem::path path;
    std::string json;
};

}  // namespace engine
