#pragma once

#include <numbers>

namespace engine {

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    /// Edges that only touch count.
    bool touches(const Rect& other) const {
        return other.x <= right() && other.right() >= x && other.y <= bottom() &&
               other.bottom() >= y;
    }
    Rect intersection(const Rect& other) const;
    /// An empty rectangle adds nothing.
    Rect unite(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const;
    /// Of a flattened matrix: one that sends every point far away, so that nothing is hit.
    Matrix inverse() const;
    /// The larger of the two stretch factors.
    double scale() const;
};

}  // namespace engine
