#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

// One SVG, cut into a grid of equal textures. A picture used whole is a grid of one.
struct Picture {
    std::filesystem::path svg;
    double scale = 1;                            // pixels per point
    std::vector<std::vector<std::string>> grid;  // names, row by row; never empty or ragged
};

struct Manifest {
    std::vector<Picture> pictures;

    // Throws FileError. SVG paths are taken relative to the manifest.
    static Manifest load(const std::filesystem::path& file);
};

}  // namespace atlas
