/*
 * Holds a bitmap whose pixels, if they came from a file, can be freed and are read again when next
 * asked for.
 */
#include "engine/image/Sheet.h"

namespace engine {

Sheet::Sheet(Bitmap pixels) : pixels_(std::move(pixels)) {}

Sheet::Sheet(const std::filesystem::path& file) : file_(file), pixels_(Bitmap::load(file)) {}

const Bitmap& Sheet::pixels() const {
    if (pixels_.empty() && !file_.empty()) pixels_ = Bitmap::load(file_);
    return pixels_;
}

void Sheet::release() const {
    if (!file_.empty()) pixels_ = {};
}

}  // namespace engine
