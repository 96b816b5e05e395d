#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Disk;

/// A JSON object that lasts between launches. Faults are reported on stderr and never thrown.
class Store {
public:
    /// A file that cannot be read is kept under another name, and the store starts empty.
    Store(std::filesystem::path file, Disk& disk);
    ~Store();

    /// The live properties.
    nlohmann::json& data() { return *data_; }
    /// A property, if it is a number from `min` to `max`.
    std::optional<double> number(const std::string& name, double min, double max) const;
    void setNumber(const std::string& name, double value);

    /// Writes the properties if they have changed. After a failure the next flush tries again.
    bool flush();
    bool clear();

private:
    void load();
    void moveBrokenFileAside();

    std::filesystem::path file_;
    Disk& disk_;
    std::unique_ptr<nlohmann::json> data_;
    std::string onDisk_;
    bool fileIsBroken_ = false;
};

/// The one store of a key in the app's DataFolder.
Store& store(std::string_view key);

}  // namespace engine
