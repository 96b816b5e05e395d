/*
 * Packs boxes into a page by tracking its largest empty rectangles. Layout::pack() fixes one order
 * for the boxes, lets packInOrder() place them on narrower and narrower pages, and keeps the
 * layout with the least area. Each attempt starts with a new FreeSpace, whose take() hands out a
 * place and cuts it out of the gaps. The places are returned in the order of the boxes given, not
 * in the order of packing.
 */
#include "Layout.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace atlas {
namespace {

// Smaller steps try more widths and take longer. From 2048 down to 16 this makes 128 attempts.
constexpr int kWidthStep = 16;

// right and bottom lie just outside the rectangle, so right - left is the width, and rectangles
// that merely touch do not overlap.
struct Rect {
    int left, top, right, bottom;

    bool holds(Size size) const {
        return size.width <= right - left && size.height <= bottom - top;
    }
    bool contains(const Rect& other) const {
        return left <= other.left && top <= other.top && right >= other.right &&
               bottom >= other.bottom;
    }
    bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// What is left of a page, as its largest empty rectangles. They overlap, so no gap is lost.
class FreeSpace {
public:
    explicit FreeSpace(Size page) : gaps_{{0, 0, page.width, page.height}} {}

    // Takes the highest place that holds the box, and of those the leftmost.
    std::optional<Rect> take(Size box) {
        const Rect* best = nullptr;
        for (const Rect& gap : gaps_) {
            if (!gap.holds(box)) continue;
            if (!best || std::pair{gap.top, gap.left} < std::pair{best->top, best->left})
                best = &gap;
        }
        if (!best) return std::nullopt;

        // Worked out before the exchange below, because best points into the old list, which is
        // gone after the loop.
        const Rect used{best->left, best->top, best->left + box.width, best->top + box.height};
        // The old list lives in a temporary until the loop ends, so add() can refill gaps_ without
        // disturbing the iteration.
        for (const Rect& gap : std::exchange(gaps_, {})) {
            if (!gap.overlaps(used)) {
                add(gap);
                continue;
            }
            // Leaves up to four rests, to the left, right, top and bottom of the box, each with
            // the full height or width of the gap. A box of 30 x 20 in the corner of a 100 x 100
            // gap leaves 70 x 100 on the right and 100 x 80 below, which overlap; the other two
            // are empty.
            add({gap.left, gap.top, used.left, gap.bottom});
            add({used.right, gap.top, gap.right, gap.bottom});
            add({gap.left, gap.top, gap.right, used.top});
            add({gap.left, used.bottom, gap.right, gap.bottom});
        }
        return used;
    }

private:
    void add(const Rect& gap) {
        // Drops rests with no width or height, and those that come out negative where the box
        // reaches past the gap's edge.
        if (!gap.holds({1, 1})) return;
        // No gap may lie inside another, or the list would fill up with useless entries. Testing
        // the old gaps first also drops an exact duplicate.
        if (std::ranges::any_of(gaps_, [&](const Rect& old) { return old.contains(gap); })) return;
        std::erase_if(gaps_, [&](const Rect& old) { return gap.contains(old); });
        gaps_.push_back(gap);
    }

    std::vector<Rect> gaps_;
};

// The order must name each box once. One box without a place ends the attempt, so a layout is
// never partly filled.
std::optional<Layout> packInOrder(std::span<const Size> boxes, std::span<const std::size_t> order,
                                  Size limit) {
    Layout layout{.page = {}, .places = std::vector<Point>(boxes.size())};
    FreeSpace space(limit);
    for (const std::size_t i : order) {
        const auto used = space.take(boxes[i]);
        if (!used) return std::nullopt;
        // Stored under the box's own index, which undoes the sorting for the caller.
        layout.places[i] = {used->left, used->top};
        // The page shrinks to the farthest edges in use and can be smaller than the limit.
        layout.page.width = std::max(layout.page.width, used->right);
        layout.page.height = std::max(layout.page.height, used->bottom);
    }
    return layout;
}

int area(const Layout& layout) {
    return layout.page.width * layout.page.height;
}

}  // namespace

std::optional<Layout> Layout::pack(std::span<const Size> boxes, Size limit) {
    // Long boxes go first; small ones fill the gaps. A stable sort keeps builds reproducible.
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices by the longer side, largest first: a box of 10 x 90 comes before one of 50 x
    // 50.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) {
        return std::max(boxes[i].width, boxes[i].height);
    });

    std::optional<Layout> best;
    for (int width = limit.width; width > 0; width -= kWidthStep) {
        auto layout = packInOrder(boxes, order, {width, limit.height});
        // A width that is too narrow gives no layout and is passed over. Of two equal areas the
        // one found first stays, which comes from the wider limit.
        if (layout && (!best || area(*layout) < area(*best))) best = std::move(layout);
    }
    return best;
}

}  // namespace atlas
