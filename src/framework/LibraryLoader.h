#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/event/EventDispatcher.h"

namespace framework {

/// Adds a symbol file to the app's library on the next step, and then sends COMPLETE. A file that
/// is missing or broken is reported on stderr instead, and the game goes on without it.
class LibraryLoader : public engine::EventDispatcher {
public:
    struct Info {
        bool loaded = false;
        std::vector<std::string> symbols;  ///< those that came from this file
    };

    explicit LibraryLoader(std::filesystem::path file);

    const Info& info() const { return info_; }

private:
    void load(const std::filesystem::path& file);

    Info info_;
};

}  // namespace framework
