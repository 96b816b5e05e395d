#pragma once

#include <filesystem>

#include "engine/image/Bitmap.h"

namespace engine {

/// The bitmap from which textures are cut.
class Sheet {
public:
    explicit Sheet(Bitmap pixels);
    /// Throws AssetError.
    explicit Sheet(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    const Bitmap& pixels() const;
    /// Once the GPU has a copy: frees the pixels, if they can be read again from a file.
    void release() const;

private:
    std::filesystem::path file_;
    mutable Bitmap pixels_;
    int width_ = pixels_.width();
    int height_ = pixels_.height();
};

}  // namespace engine
