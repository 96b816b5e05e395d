/*
 * Loads a JSON object from its file, lets callers change it in memory and writes it back only when
 * its text differs from what the disk is known to hold. A file that fails to load is moved aside
 * at once or, if that fails, before the next write, so that it is not overwritten.
 */
#include "engine/store/Store.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "engine/store/Disk.h"
#include "engine/store/Json.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t kMaxFileBytes = 8 << 20;
// Up to 2 to the power of 53 a double holds every whole number exactly.
constexpr double kMaxWholeNumber = 0x1p53;

nlohmann::json readObject(const fs::path& file) {
    const auto size = fs::file_size(file);
    // Checked before the text is allocated, so a huge file costs no memory.
    if (size > kMaxFileBytes) throw std::runtime_error("it is too large");
    std::string text(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw std::runtime_error("it cannot be opened");
    }
    auto value = parseJson(text);
    if (!value.is_object()) throw std::runtime_error("it is not a JSON object");
    return value;
}

}  // namespace

Store::Store(fs::path file, Disk& disk)
    : file_(std::move(file)),
      disk_(disk),
      data_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
    load();
    // Written anew rather than taken from the file, so mere differences in layout do not count as
    // a change. An untouched new store equals its own empty object and makes no file.
    onDisk_ = writeJson(*data_);
}

Store::~Store() = default;

std::optional<double> Store::number(const std::string& name, double min, double max) const {
    const auto found = data_->find(name);
    if (found == data_->end() || !found->is_number()) return std::nullopt;
    const auto value = found->get<double>();
    // NaN fails both comparisons and so gives nothing.
    return value >= min && value <= max ? std::optional(value) : std::nullopt;
}

void Store::setNumber(const std::string& name, double value) {
    // Stores 3.0 as 3 and leaves 3.5 as it is. The bound also keeps the cast within the range of
    // int64.
    const bool whole = value == std::trunc(value) && std::abs(value) <= kMaxWholeNumber;
    data()[name] = whole ? nlohmann::json(static_cast<std::int64_t>(value)) : nlohmann::json(value);
}

bool Store::flush() {
    std::string text = writeJson(*data_);
    if (text == onDisk_) return true;
    try {
        // If the move throws, nothing is written and the flag stays set for the next flush.
        if (fileIsBroken_) moveBrokenFileAside();
        onDisk_.clear();  // a late failure leaves it unknown which version the disk holds
        disk_.replace(file_, text + '\n');
    } catch (const std::system_error& error) {
        std::cerr << fmt::format("cannot save {}: {}\n", file_.string(), error.what());
        return false;
    }
    onDisk_ = std::move(text);
    return true;
}

bool Store::clear() {
    *data_ = nlohmann::json::object();
    return flush();
}

void Store::load() {
    try {
        if (fs::exists(file_)) *data_ = readObject(file_);
        return;
    } catch (const std::exception& error) {
        std::cerr << fmt::format("cannot read {}, so starting with defaults: {}\n", file_.string(),
                                 error.what());
    }
    // Set before the attempt, so that a failed move is still known to flush().
    fileIsBroken_ = true;
    try {
        moveBrokenFileAside();
    } catch (const std::system_error& error) {
        std::cerr << fmt::format("cannot move {} aside: {}\n", file_.string(), error.what());
    }
}

void Store::moveBrokenFileAside() {
    // Asks about the name itself and not a link's target. When nothing is there any more, only the
    // flag is cleared.
    if (fs::exists(fs::symlink_status(file_))) {
        const auto aside = disk_.moveAside(file_);
        std::cerr << fmt::format("the unreadable file is kept as {}\n", aside.string());
    }
    fileIsBroken_ = false;
}

}  // namespace engine
