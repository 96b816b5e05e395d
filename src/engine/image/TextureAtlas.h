#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/image/Sheet.h"

namespace engine {

/// A part of a bitmap, with a size in points that is apart from its pixels.
struct Texture {
    std::shared_ptr<const Sheet> sheet;
    Rect pixels;
    double pixelsPerPoint = 1;
    bool opaque = false;

    static Texture of(Bitmap bitmap);
    double width() const { return pixels.width / pixelsPerPoint; }
    double height() const { return pixels.height / pixelsPerPoint; }
};

class TextureAtlas {
public:
    /// Throws AssetError, as does asking for a texture that the atlas lacks.
    TextureAtlas(const std::filesystem::path& picture, std::filesystem::path description);

    const Texture& getTexture(std::string_view name) const;
    /// Those whose names begin with `prefix`, in the order of their names.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    const std::map<std::string, Texture, std::less<>>& all() const { return textures_; }

private:
    std::filesystem::path description_;
    std::map<std::string, Texture, std::less<>> textures_;
};

}  // namespace engine
