/*
 * Places bitmaps on texture pages by keeping, for each page, a skyline of the rows used per
 * column. A bitmap goes where its columns reach least far down, and the page notes the frame of
 * its last use. Space is only won back by dropping a whole page.
 */
#include "engine/render/TexturePages.h"

#include <algorithm>

namespace engine {

TexturePages::Page::Page(int width, int height)
    : texture(width, height), skyline(static_cast<std::size_t>(width / kColumnWidth)) {}

TexturePages::Place TexturePages::Page::findPlace(int columns, int rows) const {
    Place best{0, texture.height()};
    for (int first = 0; first + columns <= std::ssize(skyline); ++first) {
        // A box rests on the deepest of its columns: with a skyline of 5, 3, 3, 7 and a box two
        // columns wide the tops are 5, 3 and 7, so it goes to column 1 at row 3.
        const int y = *std::max_element(skyline.begin() + first, skyline.begin() + first + columns);
        if (y < best.top && y + rows <= texture.height()) best = {first, y};
    }
    return best;
}

TexturePages::Page& TexturePages::pageFor(int columns, int rows) {
    constexpr int kFewestOnAPage = 12;
    const int width = columns * kColumnWidth;
    // Such a bitmap would crowd a shared page. With a side of 0 every bitmap gets its own.
    if (width > side_ || rows > side_ / 2 || width * rows > side_ * side_ / kFewestOnAPage) {
        // At the front, so the page being filled stays last. Its one bitmap takes all of it, so
        // even if it is last nothing more fits and a new page follows.
        return pages_.emplace_front(width, rows);
    }
    // Only the newest page is filled: what is first shown together then lies together.
    if (pages_.empty() ||
        pages_.back().findPlace(columns, rows).top + rows > pages_.back().texture.height()) {
        pages_.emplace_back(side_, side_);
    }
    return pages_.back();
}

Region TexturePages::add(const Bitmap& bitmap) {
    constexpr int kMargin = 1;  // keeps filtering from reaching a neighbour
    if (bitmap.empty()) return {};
    // Rounds up to whole columns: 20 pixels and two margins make 22, which takes 3 columns.
    const int columns = (bitmap.width() + 2 * kMargin + kColumnWidth - 1) / kColumnWidth;
    const int rows = bitmap.height() + 2 * kMargin;

    Page& page = pageFor(columns, rows);
    const auto [column, top] = page.findPlace(columns, rows);
    std::fill_n(page.skyline.begin() + column, columns, top + rows);
    page.lastUsed = frame_;

    const int x = column * kColumnWidth + kMargin;
    const int y = top + kMargin;
    page.texture.write(bitmap, x, y, kMargin);
    // The list never moves its pages, so this address holds until drop(); after that the region
    // dangles.
    return {&page.texture,
            Rect{static_cast<double>(x), static_cast<double>(y),
                 static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())}};
}

std::size_t TexturePages::bytes() const {
    std::size_t sum = 0;
    for (const Page& page : pages_) {
        sum +=
            sizeof(Color) * static_cast<std::size_t>(page.texture.width() * page.texture.height());
    }
    return sum;
}

void TexturePages::markUsed(const Region& region) {
    for (Page& page : pages_) {
        if (&page.texture == region.texture) page.lastUsed = frame_;
    }
}

const GlTexture* TexturePages::stalest() const {
    const auto page = std::ranges::min_element(pages_, {}, &Page::lastUsed);
    return page != pages_.end() && page->lastUsed < frame_ ? &page->texture : nullptr;
}

void TexturePages::drop(const GlTexture& texture) {
    pages_.remove_if([gone = &texture](const Page& page) { return &page.texture == gone; });
}

}  // namespace engine
