/*
 * Does the rectangle and matrix arithmetic that drawing, bounds and hit tests rest on.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const double l = std::max(x, other.x);
    const double t = std::max(y, other.y);
    // Rectangles that lie apart get size 0, not a negative one: for x from 0 to 10 and from 15 to
    // 20, 10 - 15 is raised to 0.
    return {l, t, std::max(std::min(right(), other.right()) - l, 0.0),
            std::max(std::min(bottom(), other.bottom()) - t, 0.0)};
}

Rect Rect::unite(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double l = std::min(x, other.x);
    const double t = std::min(y, other.y);
    return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // The sides' negative parts move the corner to the box's top left. A quarter turn (a 0, b 1, c
    // -1, d 0) of a 4 by 2 rectangle gives across (0, 4) and down (-2, 0): a box 2 wide and 4
    // high, starting 2 left of the corner.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverse() const {
    constexpr double kFarAway = 1e9;
    const double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Matrix::scale() const {
    // These are the lengths to which the two unit vectors are mapped: a 3, b 4, c 0, d 1 gives 5.
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

}  // namespace engine
