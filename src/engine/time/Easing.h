#pragma once

namespace engine {

/// Maps progress in time to progress in value, both from 0 to 1.
using Easing = double (*)(double);

namespace ease {

constexpr double linear(double t) {
    return t;
}

template <Easing In>
constexpr double reversed(double t) {
    return 1 - In(1 - t);
}

template <Easing In>
constexpr double mirrored(double t) {
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

constexpr double regularIn(double t) {
    return t * t;
}
constexpr Easing regularOut = reversed<regularIn>;
constexpr Easing regularInOut = mirrored<regularIn>;

constexpr double strongIn(double t) {
    return t * t * t * t * t;
}
constexpr Easing strongOut = reversed<strongIn>;

constexpr double backIn(double t) {
    constexpr double kOvershoot = 1.70158;  // a tenth beyond the end
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
constexpr Easing backOut = reversed<backIn>;
constexpr Easing backInOut = mirrored<backIn>;

/// Stays put, then jumps at the end.
constexpr double hold(double t) {
    return t < 1 ? 0 : 1;
}

}  // namespace ease
}  // namespace engine
