/*
 * Hands out one Store per key and flushes all of them on two stage events.
 */
#include "engine/store/DataFolder.h"

#include "engine/core/AppState.h"
#include "engine/display/Stage.h"

namespace engine {

// The lock is the first member, so the folder is made and claimed before a store can touch it.
DataFolder::DataFolder(const std::filesystem::path& folder, std::shared_ptr<Disk> disk)
    : lock_(folder), folder_(std::filesystem::absolute(folder)), disk_(std::move(disk)) {
    const auto flushAll = [this] {
        for (auto& [key, opened] : stores_) opened.flush();
    };
    listen(stage(), Event::DEACTIVATE, flushAll, {.priority = kFlushPriority});
    listen(stage(), Event::EXITING, flushAll, {.priority = kFlushPriority});
}

Store& DataFolder::open(std::string_view key) {
    const std::string name = std::string(key) + ".json";
    // A store is built, and its file read, only on a key's first use. Map nodes stay put, so the
    // reference remains valid.
    return stores_.try_emplace(name, folder_ / name, *disk_).first->second;
}

Store& store(std::string_view key) {
    return shared<DataFolder>().open(key);
}

}  // namespace engine
