/*
 * Reads symbol files into memory from a folder tree or a zip archive, each with a path for error
 * messages.
 */
#include "engine/symbol/SymbolFile.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "engine/core/Assets.h"

namespace engine {

std::vector<SymbolFile> SymbolFile::inFolder(const std::filesystem::path& folder) {
    std::vector<SymbolFile> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back({entry, readAsset(entry)});
    }
    // A folder that cannot be opened gives an empty loop and sets the error, so it shows only
    // here.
    if (error) throw AssetError(folder, error.message());
    // Directory order is unspecified; sorting makes the load order repeatable.
    std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.path < b.path; });
    return files;
}

std::vector<SymbolFile> SymbolFile::inBundle(const std::filesystem::path& zip) {
    // The archive is only read, so it is discarded rather than closed with changes. It is declared
    // before the streams and so outlives them.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(zip.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) throw AssetError(zip, "is missing or not a zip file");

    std::vector<SymbolFile> files;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t i = 0; i < count; ++i) {
        zip_stat_t entry;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(
            zip_fopen_index(archive.get(), i, 0), zip_fclose);
        if (!stream || zip_stat_index(archive.get(), i, 0, &entry) != 0) {
            throw AssetError(zip, zip_strerror(archive.get()));
        }
        // The unpacked size sets the buffer, and the read must fill it exactly; a failed read
        // returns -1 and is caught too.
        SymbolFile file{zip / entry.name, std::string(entry.size, '\0')};
        if (zip_fread(stream.get(), file.json.data(), entry.size) != std::ssize(file.json)) {
            throw AssetError(file.path, "cannot be unpacked");
        }
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace engine
