/*
 * Replaces a file by writing and syncing a temporary one, renaming it over the old and then
 * syncing the folder. Each system call goes through a virtual method, and a failure becomes a
 * std::system_error that carries errno.
 */
#include "engine/store/Disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

void check(bool succeeded, const char* step) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), step);
}

}  // namespace

void Disk::replace(const fs::path& file, std::string_view content) {
    const fs::path temporary = file.string() + ".tmp";
    try {
        // The content must be synced before the rename, or the final name could point to data that
        // a power cut loses. O_NOFOLLOW refuses a symbolic link under the temporary name.
        writeAndSync(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, content);
        check(rename(temporary.c_str(), file.c_str()) == 0, "rename");
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new name is only safe once its folder is.
    writeAndSync(file.parent_path(), O_RDONLY | O_DIRECTORY, {});
}

fs::path Disk::moveAside(const fs::path& file) {
    fs::path aside = file.string() + ".broken";
    // Looks at the link itself, so a dangling one also counts as taken. The names run .broken,
    // .broken2, .broken3.
    for (int n = 2; fs::exists(fs::symlink_status(aside)); ++n) {
        aside = fmt::format("{}.broken{}", file.string(), n);
    }
    check(rename(file.c_str(), aside.c_str()) == 0, "rename");
    return aside;
}

void Disk::writeAndSync(const fs::path& path, int flags, std::string_view content) {
    const int descriptor = open(path.c_str(), flags);
    check(descriptor >= 0, "open");
    try {
        // A write may take only part: after 10 of 30 bytes the loop goes on with 20. Empty content
        // skips straight to the sync, which is how a folder is handled.
        while (!content.empty()) {
            const ssize_t written = write(descriptor, content);
            if (written < 0 && errno == EINTR) continue;
            check(written > 0, "write");
            content.remove_prefix(static_cast<std::size_t>(written));
        }
        check(sync(descriptor) == 0, "sync");
    } catch (const std::system_error&) {
        close(descriptor);
        throw;
    }
    // Outside the try block, so a failed close is reported but not repeated.
    check(close(descriptor) == 0, "close");
}

int Disk::open(const char* path, int flags) {
    return ::open(path, flags | O_CLOEXEC, 0666);
}

ssize_t Disk::write(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}

int Disk::sync(int descriptor) {
    return ::fsync(descriptor);
}

int Disk::close(int descriptor) {
    return ::close(descriptor);
}

int Disk::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

}  // namespace engine
