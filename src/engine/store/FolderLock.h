#pragma once

#include <filesystem>

namespace engine {

/// Keeps a second copy of the game out of a folder. It ends with the process, however that ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error with a message for the player.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace engine
