#include "engine/render/TexturePages.h"

#include <algorithm>

namespace engine {

TexturePages::Page::Page() : skyline(kSize / kColumnWidth) {}

std::pair<int, int> TexturePages::Page::findPlace(int columns, int rows) const {
    std::pair best{0, kSize};
    for (int first = 0; first + columns <= std::ssize(skyline); ++first) {
        const int y = *std::max_element(skyline.begin() + first, skyline.begin() + first + columns);
        if (y < best.second && y + rows <= kSize) best = {first, y};
    }
    return best;
}

Region TexturePages::add(const Bitmap& bitmap) {
    constexpr int kMargin = 1;  // keeps filtering from reaching a neighbour
    if (bitmap.empty()) return {};
    const int columns = (bitmap.width() + 2 * kMargin + kColumnWidth - 1) / kColumnWidth;
    const int rows = bitmap.height() + 2 * kMargin;

    // Only the newest page is filled: what is first shown together then lies together.
    if (pages_.empty() || pages_.back()->findPlace(columns, rows).second == kSize) {
        pages_.push_back(std::make_unique<Page>());
    }
    Page& page = *pages_.back();
    const auto [column, top] = page.findPlace(columns, rows);
    std::fill_n(page.skyline.begin() + column, columns, top + rows);

    const int x = column * kColumnWidth + kMargin;
    const int y = top + kMargin;
    page.texture.write(bitmap, x, y, kMargin);
    return {&page.texture,
            Rect{static_cast<double>(x), static_cast<double>(y),
                 static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())}};
}

}  // namespace engine
