/*
 * Builds shapes as distance functions with bounding boxes and paints them into an image. Each
 * combinator captures copies of its operands, so a finished shape depends on no outside object and
 * can be nested freely. Painter::Fill uses the box to choose which pixels to visit and the
 * distance to decide how much of each is covered. It blends into what is already there, so callers
 * must paint from back to front.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

#include "Maths.h"

namespace pictures {

namespace {

Bounds Around(double cx, double cy, double rx, double ry) {
    return {cx - rx, cy - ry, cx + rx, cy + ry};
}

Bounds Join(const Bounds& a, const Bounds& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

double SegmentDistance(Point p, Point a, Point b) {
    const double bax = b.x - a.x, bay = b.y - a.y;
    const double pax = p.x - a.x, pay = p.y - a.y;
    const double lengthSquared = bax * bax + bay * bay;
    // h is the position of the nearest point along the segment, 0 at a and 1 at b. A segment of
    // zero length would divide by zero, so it is treated as the single point a.
    const double h = lengthSquared > 0 ? Clamp((pax * bax + pay * bay) / lengthSquared, 0, 1) : 0;
    return Length(pax - bax * h, pay - bay * h);
}

}  // namespace

Shape Circle(double cx, double cy, double r) {
    return {[=](double x, double y) { return Length(x - cx, y - cy) - r; }, Around(cx, cy, r, r)};
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
    // Scaling by the smaller radius makes the distance an estimate that is exact on the edge and
    // never too large elsewhere. With radii 10 and 5, a point 5 beyond the long end reads 0.5 * 5
    // = 2.5. Both radii must be non-zero.
    const double small = std::min(rx, ry);
    return {[=](double x, double y) {
                const double u = (x - cx) / rx, v = (y - cy) / ry;
                return (Length(u, v) - 1) * small;
            },
            Around(cx, cy, rx, ry)};
}

Shape RoundBox(double cx, double cy, double halfWidth, double halfHeight, double radius) {
    return {[=](double x, double y) {
                // Measures from a core box shrunk by the radius, then takes the radius off again,
                // which rounds the corners. With half sizes 10 and radius 3, a point 12 right of
                // the centre has qx = 5 and a distance of 5 - 3 = 2.
                const double qx = std::fabs(x - cx) - halfWidth + radius;
                const double qy = std::fabs(y - cy) - halfHeight + radius;
                const double outside = Length(std::max(qx, 0.0), std::max(qy, 0.0));
                return outside + std::min(std::max(qx, qy), 0.0) - radius;
            },
            Around(cx, cy, halfWidth, halfHeight)};
}

Shape Capsule(Point a, Point b, double radius) {
    Bounds bounds{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius,
                  std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius};
    return {[=](double x, double y) { return SegmentDistance({x, y}, a, b) - radius; }, bounds};
}

// Takes the size of the distance from the nearest edge and its sign from the parity of edge
// crossings to the right of the point. The outline closes itself from last corner to first. At
// least one point is required, since the bounds start from it.
Shape Polygon(std::vector<Point> points) {
    Bounds bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) bounds = Join(bounds, {p.x, p.y, p.x, p.y});
    return {[points](double x, double y) {
                double nearest = 1e30;
                bool inside = false;
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Point& a = points[i];
                    const Point& b = points[j];
                    nearest = std::min(nearest, SegmentDistance({x, y}, a, b));
                    // The first test is true for edges that span y only, so a horizontal edge
                    // never reaches the division, and a corner shared by two edges is not counted
                    // twice when the outline passes through it.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
                return inside ? -nearest : nearest;
            },
            bounds};
}

// Alternates outer and inner corners, starting with an outer one at angle (0 is up) and going
// clockwise on screen. Five points give ten corners 36 degrees apart.
Shape Star(double cx, double cy, double outer, double inner, int points, double angle) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = angle + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + r * Sin(a), cy - r * Cos(a)});
    }
    return Polygon(corners);
}

Shape Union(Shape a, Shape b) {
    const Bounds bounds = Join(a.bounds, b.bounds);
    return {[a, b](double x, double y) { return std::min(a.distance(x, y), b.distance(x, y)); },
            bounds};
}

Shape Intersect(Shape a, Shape b) {
    const Bounds bounds{std::max(a.bounds.left, b.bounds.left), std::max(a.bounds.top, b.bounds.top),
                        std::min(a.bounds.right, b.bounds.right),
                        std::min(a.bounds.bottom, b.bounds.bottom)};
    return {[a, b](double x, double y) { return std::max(a.distance(x, y), b.distance(x, y)); },
            bounds};
}

Shape Subtract(Shape a, Shape b) {
    // Cutting away can't extend the shape, so the bounds of a still hold all of it.
    const Bounds bounds = a.bounds;
    return {[a, b](double x, double y) { return std::max(a.distance(x, y), -b.distance(x, y)); },
            bounds};
}

Shape Grow(Shape s, double by) {
    const Bounds bounds{s.bounds.left - by, s.bounds.top - by, s.bounds.right + by,
                        s.bounds.bottom + by};
    return {[s, by](double x, double y) { return s.distance(x, y) - by; }, bounds};
}

Point TransformPoint(Point p, Point centre, double sx, double sy, double angle, double dx,
                     double dy) {
    const double c = Cos(angle), s = Sin(angle);
    const double u = (p.x - centre.x) * sx, v = (p.y - centre.y) * sy;
    return {centre.x + u * c - v * s + dx, centre.y + u * s + v * c + dy};
}

Shape Transform(Shape shape, Point centre, double sx, double sy, double angle, double dx,
                double dy) {
    const double c = Cos(angle), s = Sin(angle);
    // The smaller factor keeps the distance from being overstated, which Fill relies on. Both
    // scales must be non-zero, because the lambda divides by them.
    const double scale = std::min(std::fabs(sx), std::fabs(sy));
    // Starts inside out so that the first Join replaces every side.
    Bounds bounds{1e30, 1e30, -1e30, -1e30};
    const Bounds& b = shape.bounds;
    for (const Point corner : {Point{b.left, b.top}, Point{b.right, b.top}, Point{b.left, b.bottom},
                               Point{b.right, b.bottom}}) {
        const Point q = TransformPoint(corner, centre, sx, sy, angle, dx, dy);
        bounds = Join(bounds, {q.x, q.y, q.x, q.y});
    }
    // Works backwards from the drawn point to the original shape: undo the move, then the turn,
    // then the scale.
    return {[=](double x, double y) {
                const double u = x - dx - centre.x, v = y - dy - centre.y;
                const double px = (u * c + v * s) / sx + centre.x;
                const double py = (-u * s + v * c) / sy + centre.y;
                return shape.distance(px, py) * scale;
            },
            bounds};
}

void Painter::Fill(const Shape& shape, Rgb colour, double opacity) {
    Fill(shape, [colour](double, double) { return colour; }, opacity);
}

void Painter::Fill(const Shape& shape, const Paint& paint, double opacity) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.top)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.bounds.right)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.bounds.bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            const double d = shape.distance(cx, cy);
            // A pixel's corners lie about 0.71 from its centre, so beyond 1.5 no sample can be
            // inside. Likewise, below -1.5 the pixel is full and sampling is skipped.
            if (d > 1.5) continue;
            double coverage = 1;
            if (d > -1.5) {
                int inside = 0;
                for (int j = 0; j < 4; ++j) {
                    for (int i = 0; i < 4; ++i) {
                        // Sixteen samples on a 4 x 4 grid; 8 of them inside give a coverage of
                        // 0.5.
                        if (shape.distance(x + (i + 0.5) / 4, y + (j + 0.5) / 4) < 0) ++inside;
                    }
                }
                coverage = inside / 16.0;
            }
            if (coverage <= 0) continue;
            Rgb& target = image_.at(left_ + x, top_ + y);
            target = Blend(target, paint(cx, cy), coverage * opacity);
        }
    }
}

void Painter::FillAll(const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) image_.at(left_ + x, top_ + y) = paint(x + 0.5, y + 0.5);
    }
}

void Painter::Outlined(const Shape& shape, double w, Rgb outline, const Paint& paint) {
    // The larger shape goes first, so only its outer ring stays visible and the edge of the inner
    // shape blends into the outline.
    Fill(Grow(shape, w), outline);
    Fill(shape, paint);
}

}  // namespace pictures
