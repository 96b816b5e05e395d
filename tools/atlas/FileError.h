#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace atlas {

// Every failure names the file to mend.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}
};

}  // namespace atlas
