#pragma once
// Colour difference as the eye judges it: CIE76 between two sRGB colours (0xRRGGBB, any alpha
// byte ignored), through Lab under D65.
#include <cmath>
#include <cstdint>

namespace hdtest {

struct Lab {
    double l, a, b;
};

inline double linearChannel(std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Lab toLab(std::uint32_t rgb) {
    const double r = linearChannel((rgb >> 16) & 0xFF), g = linearChannel((rgb >> 8) & 0xFF), bl = linearChannel(rgb & 0xFF);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

inline double deltaE(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

inline double deltaE(std::uint32_t p, std::uint32_t q) { return deltaE(toLab(p), toLab(q)); }

}  // namespace hdtest
