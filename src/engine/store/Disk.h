#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace engine {

/// Writes files so that neither a failure nor a power cut can leave half of one.
class Disk {
public:
    virtual ~Disk() = default;

    /// Throws std::system_error, and then `file` is whole: either the old one or the new.
    void replace(const std::filesystem::path& file, std::string_view content);
    /// Gives a file a name that nothing else has, and returns it. Throws std::system_error.
    std::filesystem::path moveAside(const std::filesystem::path& file);

protected:
    // The system calls, so that a test can make each of them fail.
    virtual int open(const char* path, int flags);
    virtual ssize_t write(int descriptor, std::string_view bytes);
    virtual int sync(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const char* from, const char* to);

private:
    void writeAndSync(const std::filesystem::path& path, int flags, std::string_view content);
};

}  // namespace engine
