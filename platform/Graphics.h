#pragma once
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace pf {

// A vector drawing as a list of commands: fills (solid or a linear gradient with colour and
// alpha stops) and outlines of rectangles, rounded rectangles and ellipses.
class Graphics {
public:
    struct GradientStop {
        std::uint32_t rgb;
        double alpha;
        double ratio;  // 0..255 along the gradient
    };
    enum class ShapeKind { Rect, RoundRect, Ellipse };
    struct Command {
        ShapeKind kind = ShapeKind::Rect;
        Rect rect;
        double cornerWidth = 0, cornerHeight = 0;  // round rectangles
        bool filled = false;
        std::uint32_t fillRgb = 0;
        double fillAlpha = 1;
        std::vector<GradientStop> gradient;  // empty: solid fill
        double gradientAngle = 0;            // radians; 0 runs left to right, pi/2 top to bottom
        Rect gradientBox;                    // the gradient spans this box
        double lineThickness = 0;            // 0: no outline
        std::uint32_t lineRgb = 0;
        double lineAlpha = 1;
    };

    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1.0);
    void beginGradientFill(std::vector<GradientStop> stops, double angleRadians, const Rect& box);
    void endFill();
    // thickness 0 switches outlines off.
    void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1.0);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH);
    void drawEllipse(double x, double y, double w, double h);
    void drawCircle(double cx, double cy, double r) { drawEllipse(cx - r, cy - r, 2 * r, 2 * r); }

    const std::vector<Command>& commands() const { return commands_; }
    // Union of every shape, outlines included; empty when there are none.
    Rect bounds() const;
    // True when the point lies inside a filled shape (of any alpha, 0 included) or on an outline.
    bool hitTest(Point p) const;
    std::uint64_t version() const { return version_; }

private:
    void add(ShapeKind kind, const Rect& r, double cw, double ch);
    std::vector<Command> commands_;
    bool filling_ = false;
    std::uint32_t fillRgb_ = 0;
    double fillAlpha_ = 1;
    std::vector<GradientStop> gradient_;
    double gradientAngle_ = 0;
    Rect gradientBox_;
    double lineThickness_ = 0;
    std::uint32_t lineRgb_ = 0;
    double lineAlpha_ = 1;
    std::uint64_t version_ = 0;
};

}  // namespace pf
