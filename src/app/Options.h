#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "device/Device.h"

namespace app {

struct Size {
    int width = 640;
    int height = 1050;
};

/// How the app is launched. What is left empty is up to the program that launches it.
struct Options {
    std::filesystem::path data;
    device::Model device = device::Model::android;
    std::string lang;
    std::optional<Size> size;
    std::optional<std::uint64_t> seed;
    std::filesystem::path settings;
    std::filesystem::path assets;  ///< empty: beside the program, or where it was installed
};

}  // namespace app
