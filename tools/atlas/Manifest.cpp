/*
 * Reads the JSON list of pictures and checks it, so that later steps can rely on full grids and
 * unique names. load() takes the entries from readEntries() and passes each through readPicture()
 * and then claimNames(). These two throw plain exceptions that know neither the file nor the
 * position, and load() adds both. The first bad entry ends the loading.
 */
#include "Manifest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "FileError.h"

namespace atlas {
namespace {

Picture readPicture(const nlohmann::json& entry, const std::filesystem::path& folder) {
    Picture picture;
    // Relative to the manifest's folder and not to the working directory; an absolute path
    // replaces the folder.
    picture.svg = folder / entry.at("svg").get<std::string>();
    entry.at("scale").get_to(picture.scale);
    if (picture.scale <= 0) throw std::invalid_argument("'scale' must be above 0");

    // Equal means that both are given or neither is, and both cases are refused.
    if (entry.contains("name") == entry.contains("grid")) {
        throw std::invalid_argument("give either 'name' or 'grid'");
    }
    if (entry.contains("name")) {
        // One name becomes a grid of 1 x 1, so the code after this knows a single form.
        picture.grid = {{entry.at("name").get<std::string>()}};
    } else {
        entry.at("grid").get_to(picture.grid);
    }

    if (picture.grid.empty()) throw std::invalid_argument("'grid' is empty");
    for (const auto& row : picture.grid) {
        // An empty first row would match its own length, so emptiness is tested separately.
        // Atlas.cpp divides by the number of columns and depends on this.
        if (row.empty() || row.size() != picture.grid.front().size()) {
            throw std::invalid_argument("every row of 'grid' needs the same number of names");
        }
    }
    return picture;
}

// The set is shared by all pictures of a manifest, so a name must be unique across the whole atlas
// and not just within its grid.
void claimNames(const Picture& picture, std::set<std::string>& taken) {
    for (const auto& row : picture.grid) {
        for (const auto& name : row) {
            if (name.empty()) throw std::invalid_argument("a name is empty");
            if (!taken.insert(name).second) {
                throw std::invalid_argument(fmt::format("the name '{}' is used twice", name));
            }
        }
    }
}

nlohmann::json readEntries(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw FileError(file, "cannot be opened");
    try {
        // A missing "pictures" key throws here as well and is reported with the file's name, like
        // a syntax error.
        return nlohmann::json::parse(in).at("pictures");
    } catch (const std::exception& error) {
        throw FileError(file, error.what());
    }
}

}  // namespace

Manifest Manifest::load(const std::filesystem::path& file) {
    const auto entries = readEntries(file);
    if (!entries.is_array() || entries.empty()) {
        throw FileError(file, "'pictures' must list at least one picture");
    }

    Manifest manifest;
    std::set<std::string> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Inside the loop, so that the message can give the index, counted from 0: a fault in the
        // second picture reads "pictures[1]: ...". Missing keys and wrong types reported by the
        // JSON library are caught here too.
        try {
            manifest.pictures.push_back(readPicture(entries[i], file.parent_path()));
            claimNames(manifest.pictures.back(), names);
        } catch (const std::exception& error) {
            throw FileError(file, fmt::format("pictures[{}]: {}", i, error.what()));
        }
    }
    return manifest;
}

}  // namespace atlas
