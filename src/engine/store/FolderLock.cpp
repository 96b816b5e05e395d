#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace engine {

// The lock is on the folder itself and not on a file in it, so a read-only folder still opens.
FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
    }
    // Any other failure means a file system without locks, which is no reason not to play.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error(fmt::format(
            "another copy of the game is already running on the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

}  // namespace engine
