#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/Owner.h"
#include "engine/store/Disk.h"
#include "engine/store/FolderLock.h"
#include "engine/store/Store.h"

namespace engine {

/// The folder of the app's stores, one `<key>.json` each. The app provides it.
class DataFolder : public Owner {
public:
    /// Changed stores are written on DEACTIVATE and EXITING, after the game has settled up.
    static constexpr int kFlushPriority = -1000;

    /// Throws std::runtime_error when the folder is unusable or another copy of the game has it.
    explicit DataFolder(const std::filesystem::path& folder,
                        std::shared_ptr<Disk> disk = std::make_shared<Disk>());

    Store& open(std::string_view key);
    const std::filesystem::path& path() const { return folder_; }

private:
    FolderLock lock_;
    std::filesystem::path folder_;
    std::shared_ptr<Disk> disk_;
    std::map<std::string, Store> stores_;
};

}  // namespace engine
