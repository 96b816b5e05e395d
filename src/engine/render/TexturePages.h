#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/GlTexture.h"

namespace engine {

struct Region {
    const GlTexture* texture = nullptr;
    Rect pixels;
};

/// Packs many small bitmaps onto few textures, so that they can be drawn in one call.
class TexturePages {
public:
    static constexpr int kSize = 2048;
    static constexpr int kLargest = kSize - 8;

    /// The bitmap must be at most kLargest each way. An empty one gives a region with no texture.
    Region add(const Bitmap& bitmap);
    std::size_t count() const { return pages_.size(); }
    void clear() { pages_.clear(); }

private:
    struct Page {
        Page();
        /// The lowest place where a box fits; y is past the page when there is none.
        std::pair<int, int> findPlace(int columns, int rows) const;

        GlTexture texture{kSize, kSize};
        std::vector<int> skyline;  // rows in use, for each column of kColumnWidth pixels
    };
    static constexpr int kColumnWidth = 8;

    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace engine
