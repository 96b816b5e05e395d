#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/GlTexture.h"

namespace engine {

struct Region {
    const GlTexture* texture = nullptr;
    Rect pixels;
};

/// Packs many small bitmaps onto few textures, so that they can be drawn in one call. A large
/// bitmap is a page of its own.
class TexturePages {
public:
    static constexpr int kLargest = 2040;

    explicit TexturePages(int side = 0) : side_(side) {}

    /// The bitmap must be at most kLargest each way. An empty one gives a region with no texture.
    Region add(const Bitmap& bitmap);
    std::size_t bytes() const;

    void beginFrame() { ++frame_; }
    void markUsed(const Region& region);
    /// The page that has gone unused longest; null when this frame has used them all.
    const GlTexture* stalest() const;
    void drop(const GlTexture& texture);

private:
    struct Place {
        int column;
        int top;
    };
    struct Page {
        Page(int width, int height);
        /// The lowest place where a box fits; its top is past the page when there is none.
        Place findPlace(int columns, int rows) const;

        GlTexture texture;
        std::vector<int> skyline;  // rows in use, for each column of kColumnWidth pixels
        std::uint64_t lastUsed = 0;
    };
    static constexpr int kColumnWidth = 8;

    Page& pageFor(int columns, int rows);

    int side_;
    std::list<Page> pages_;  // the one being filled is last
    std::uint64_t frame_ = 0;
};

}  // namespace engine
