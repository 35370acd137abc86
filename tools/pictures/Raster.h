#pragma once
#include <functional>
#include <vector>

#include "Image.h"

namespace pictures {

struct Point {
    double x = 0, y = 0;
};

struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// A filled region as a signed distance (negative inside) with a box that holds all of it.
struct Shape {
    std::function<double(double, double)> distance;
    Bounds bounds;
};

using Paint = std::function<Rgb(double x, double y)>;

Shape Circle(double cx, double cy, double r);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape RoundBox(double cx, double cy, double halfWidth, double halfHeight, double radius);
Shape Capsule(Point a, Point b, double radius);
Shape Polygon(std::vector<Point> points);
Shape Star(double cx, double cy, double outer, double inner, int points, double angle);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Grow(Shape s, double by);
// s scaled about centre by sx, sy and then turned by angle (radians), drawn moved by (dx, dy).
Shape Transform(Shape s, Point centre, double sx, double sy, double angle, double dx = 0,
                double dy = 0);
Point TransformPoint(Point p, Point centre, double sx, double sy, double angle, double dx = 0,
                     double dy = 0);

// Draws antialiased shapes into the rectangle of an image that starts at (left, top); shape
// coordinates are relative to that corner and nothing outside the rectangle is touched.
class Painter {
public:
    Painter(RgbImage& image, int left, int top, int width, int height)
        : image_(image), left_(left), top_(top), width_(width), height_(height) {}
    void Fill(const Shape& shape, Rgb colour, double opacity = 1);
    void Fill(const Shape& shape, const Paint& paint, double opacity = 1);
    void FillAll(const Paint& paint);
    // Outline of width w in outline colour, then the shape itself.
    void Outlined(const Shape& shape, double w, Rgb outline, const Paint& paint);

private:
    RgbImage& image_;
    int left_, top_, width_, height_;
};

}  // namespace pictures
