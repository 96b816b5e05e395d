#pragma once

#include <cmath>

#include "engine/core/Geometry.h"

namespace run {

/// Where a body lies as seen from a cell that it touches, judged by the line between their centres.
/// A body exactly level with the cell, or exactly on a diagonal, is on no side at all.
class Contact {
public:
    Contact(const engine::Rect& cell, const engine::Rect& body)
        : offset_(body.centre() - cell.centre()),
          angle_(engine::toDegrees(std::atan2(offset_.y, offset_.x))) {}

    // `spread` is how many degrees off the straight line still count.
    bool isUnder(double spread = 45) const { return angle_ > 90 - spread && angle_ < 90 + spread; }
    bool isOnTop(double spread = 45) const {
        return angle_ > -90 - spread && angle_ < -90 + spread;
    }
    bool isRight(double spread = 45) const { return angle_ != 0 && std::abs(angle_) < spread; }
    bool isLeft(double spread = 45) const {
        return std::abs(angle_) > 180 - spread && std::abs(angle_) < 180;
    }

    double squaredDistance() const { return offset_.x * offset_.x + offset_.y * offset_.y; }

private:
    engine::Point offset_;
    double angle_;
};

// How far a body must move to clear a cell. It is left overlapping a side by a point and touching a
// top, so that those contacts hold from frame to frame.

inline double pushOnTop(const engine::Rect& cell, const engine::Rect& body) {
    return cell.top() - body.bottom();
}

inline double pushUnder(const engine::Rect& cell, const engine::Rect& body) {
    return cell.bottom() - body.top() + 1;
}

inline double pushRight(const engine::Rect& cell, const engine::Rect& body) {
    return cell.right() - body.left() - 1;
}

inline double pushLeft(const engine::Rect& cell, const engine::Rect& body) {
    return cell.left() - body.right() + 1;
}

/// How far a body must move to lie between x 0 and `right`.
inline double pushInside(const engine::Rect& body, double right) {
    if (body.left() < 0) return -body.left();
    return body.right() > right ? right - body.right() : 0;
}

}  // namespace run
