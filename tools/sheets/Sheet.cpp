/*
 * Lays labelled pictures out row by row on a page in memory and saves each page as a numbered PNG.
 * add() places one cell and calls finish() itself when the grid is full, so a caller needs
 * finish() once more at the end, for a last page that is only part filled.
 */
#include "sheets/Sheet.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"

namespace sheets {
namespace {

using engine::Bitmap;

constexpr int kGap = 4;
constexpr int kLabelHeight = 26;

void paste(Bitmap& page, const Bitmap& picture, int left, int top) {
    // What passes the right or bottom edge is cut off, but left and top must lie on the page.
    const int width = std::min(picture.width(), page.width() - left);
    for (int y = 0; y < picture.height() && top + y < page.height(); ++y) {
        std::copy_n(&picture.at(0, y), width, &page.at(left, top + y));
    }
}

Bitmap drawLabel(engine::Renderer& renderer, const std::string& label, int width) {
    engine::TextStyle style;
    style.size = 18;
    const auto field = engine::make<engine::TextField>(width, kLabelHeight, style);
    field->setText(label);
    return renderer.capture(*field, field->box(), width, kLabelHeight);
}

}  // namespace

void Sheet::add(engine::Renderer& renderer, const std::string& label, const Bitmap& picture) {
    const int across = grid_.cellWidth + kGap;
    const int down = grid_.cellHeight + kLabelHeight + kGap;
    const int left = cells_ % grid_.columns * across;
    const int top = cells_ / grid_.columns * down;
    // A row is added when its first cell comes, so a short last page has no blank rows. With 480
    // by 788 cells in 4 columns, the fifth cell goes to left 0, top 818, and the page grows to
    // 1936 by 1636.
    if (left == 0) {
        Bitmap longer(grid_.columns * across, top + down);
        paste(longer, page_, 0, 0);
        page_ = std::move(longer);
    }
    paste(page_, drawLabel(renderer, label, grid_.cellWidth), left, top);
    paste(page_, picture, left, top + kLabelHeight);
    if (++cells_ == grid_.columns * grid_.rows) finish();
}

void Sheet::finish() {
    // Lets a caller finish right after add() has filled and written a page.
    if (cells_ == 0) return;
    const std::string file = fmt::format("{}-{}.png", name_.string(), ++pages_);
    if (!page_.savePng(file)) throw std::runtime_error("cannot write " + file);
    fmt::print("{}\n", file);
    page_ = {};
    cells_ = 0;
}

}  // namespace sheets
