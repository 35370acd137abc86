/*
 * Draws an animation strip of 19 square frames side by side, where the step number selects a
 * subject family, one of its three designs and a hue. Each frame gets its own Painter, so drawing
 * code works in coordinates of 0 to 48 and can't spill into the next frame. Nothing carries over
 * between frames: all motion is computed from the Pose. The movements repeat after one turn of t,
 * so the last frame leads back into the first.
 */
#include "StripArt.h"

#include <vector>

#include "Maths.h"
#include "Palette.h"
#include "Raster.h"

namespace pictures {

namespace {

constexpr int kFrames = 19;
constexpr int kFrame = 48;
constexpr double kMid = kFrame / 2.0;

// One hue per column of the thumbnail grid: red, orange, yellow, green, teal, blue, violet.
constexpr double kHues[7] = {356, 24, 46, 128, 176, 212, 276};

const Rgb kGround = FromHex(0x0E111A);
const Rgb kWhite = FromHex(0xFFFFFF);
const Rgb kInk = FromHex(0x10121C);

struct Pose {
    int frame;   // 0..18; frame 0 is the picture's face
    double t;    // frame / 19, one turn of the animation
    double hue;
};

Paint Solid(Rgb c) {
    return [c](double, double) { return c; };
}

Paint Vertical(Rgb top, Rgb bottom, double y0, double y1) {
    // Gives top at y0 and bottom at y1, which must differ. Rows outside that span pass a fraction
    // below 0 or above 1 to Blend.
    return [=](double, double y) { return Blend(top, bottom, (y - y0) / (y1 - y0)); };
}

// The rounded slot every picture sits in, so that neighbouring thumbnails read as a grid.
void Slot(Painter& p, Rgb top, Rgb bottom) {
    // Covers the whole frame, so Slot must run before anything else is drawn.
    p.FillAll(Solid(kGround));
    p.Fill(RoundBox(kMid, kMid, 22.5, 22.5, 7), Vertical(top, bottom, 2, 46));
    // The same box moved down by 1 is cut away, which leaves a light line along the upper edge.
    p.Fill(Subtract(RoundBox(kMid, kMid, 22.5, 22.5, 7), RoundBox(kMid, kMid + 1, 22.5, 22.5, 7)),
           Solid(Blend(top, kWhite, 0.25)));
}

// A four-pointed glint.
void Glint(Painter& p, double x, double y, double size, double opacity) {
    // Lets callers pass a size that shrinks to zero; the glint then disappears instead of leaving
    // a speck.
    if (size <= 0.3) return;
    p.Fill(Star(x, y, size, size * 0.22, 4, 0), kWhite, opacity);
    p.Fill(Circle(x, y, size * 0.22 + 0.3), kWhite, opacity);
}

Point Polar(double cx, double cy, double r, double angle) {
    return {cx + r * Sin(angle), cy - r * Cos(angle)};
}

// Brightness of a facet whose face points at `facing` (radians, 0 = up) under light from `light`.
double Lit(double facing, double light) { return 0.5 + 0.5 * Cos(facing - light); }

// ---- Gems ------------------------------------------------------------------------------------

struct Facet {
    // Listed in order around the facet, since they are used both as a polygon and as a closed
    // chain of edge lines.
    std::vector<Point> corners;
    double facing;
    double bias;  // added to the lit level, so that neighbouring facets differ
};

// Paints in three layers: a dark silhouette slightly larger than the gem, the filled facets, then
// faint light lines on the facet edges. The outline must enclose the facets, or they would stick
// out past the dark border.
void DrawFacets(Painter& p, const std::vector<Facet>& facets, const Shape& outline, double hue,
                double light) {
    p.Fill(Grow(outline, 1.7), Tone(hue, 0.06));
    for (const Facet& f : facets) {
        // Ranges from 0.22 to 0.78 before the bias, so a facet turned away from the light keeps
        // some colour.
        const double level = 0.22 + 0.56 * Lit(f.facing, light) + f.bias;
        p.Fill(Polygon(f.corners), Tone(hue, level));
    }
    // A second pass, so that no later facet covers a line. An edge shared by two facets is drawn
    // twice and comes out stronger than one on the rim.
    for (const Facet& f : facets) {
        for (std::size_t i = 0; i < f.corners.size(); ++i) {
            const Point a = f.corners[i], b = f.corners[(i + 1) % f.corners.size()];
            p.Fill(Capsule(a, b, 0.3), Tone(hue, 0.9), 0.25);
        }
    }
}

void RoundGem(Painter& p, const Pose& pose, double light) {
    const double cx = kMid, cy = kMid, outer = 18, table = 9.5;
    std::vector<Point> rim, top;
    for (int k = 0; k < 8; ++k) {
        rim.push_back(Polar(cx, cy, outer, Radians(22.5 + 45 * k)));
        top.push_back(Polar(cx, cy, table, Radians(45 * k)));
    }
    std::vector<Facet> facets;
    for (int k = 0; k < 8; ++k) {
        const double mid = Radians(45 * k);
        // The rim corners lie 22.5 degrees either side of table corner k; adding 7 steps back by
        // one without going negative.
        const Point before = rim[(k + 7) % 8], after = rim[k];
        facets.push_back({{top[k], before, after}, mid, 0.08});
        // Adding kPi makes this facet respond as if it faced the other way, so it darkens while
        // its neighbour brightens and the gem sparkles as the light turns.
        facets.push_back({{top[k], after, top[(k + 1) % 8]}, mid + Radians(22.5) + kPi, -0.05});
    }
    // The table's facing moves with the light, so its level stays at about 0.93 in every frame
    // while the facets around it change.
    facets.push_back({top, light + kPi * 0.15, 0.18});
    DrawFacets(p, facets, Polygon(rim), pose.hue, light);
}

void EmeraldGem(Painter& p, const Pose& pose, double light) {
    const double cx = kMid, cy = kMid;
    // Returns eight corners clockwise from the left end of the top edge. All three rings use this
    // order, so equal indexes line up and edge k has the direction facing[k].
    auto ring = [&](double w, double h, double cut) {
        return std::vector<Point>{{cx - w + cut, cy - h}, {cx + w - cut, cy - h}, {cx + w, cy - h + cut},
                                  {cx + w, cy + h - cut}, {cx + w - cut, cy + h}, {cx - w + cut, cy + h},
                                  {cx - w, cy + h - cut}, {cx - w, cy - h + cut}};
    };
    const std::vector<Point> outer = ring(15, 19, 6), middle = ring(11.5, 15.5, 4.5),
                             inner = ring(7.5, 11.5, 3);
    const double facing[8] = {0, Radians(45), Radians(90), Radians(135), kPi, Radians(225),
                              Radians(270), Radians(315)};
    std::vector<Facet> facets;
    for (int k = 0; k < 8; ++k) {
        const int n = (k + 1) % 8;
        // Goes out along one ring and back along the other; listing both in the same direction
        // would make the quadrilateral cross itself.
        facets.push_back({{outer[k], outer[n], middle[n], middle[k]}, facing[k], -0.06});
        facets.push_back({{middle[k], middle[n], inner[n], inner[k]}, facing[k] + kPi * 0.1, 0.06});
    }
    // As in RoundGem, the facing follows the light, which keeps the table at about 0.89
    // throughout.
    facets.push_back({inner, light + kPi * 0.2, 0.16});
    DrawFacets(p, facets, Polygon(outer), pose.hue, light);
}

void DiamondGem(Painter& p, const Pose& pose, double light) {
    const double cx = kMid, cy = kMid + 1;
    auto at = [&](double x, double y) { return Point{cx + x, cy + y}; };
    // A side view: five points along the widest line, three along the top edge and one at the
    // bottom tip. Each facet joins three of them.
    const Point g0 = at(-20, -5), g1 = at(-10, -5), g2 = at(0, -5), g3 = at(10, -5), g4 = at(20, -5);
    const Point t0 = at(-10, -15), tm = at(0, -15), t1 = at(10, -15), culet = at(0, 19);
    // Facings are set by hand, negative to the left and positive to the right. The lower facets go
    // beyond 90 degrees, so they catch the light when it passes underneath.
    std::vector<Facet> facets = {
        {{g0, t0, g1}, Radians(-70), 0},      {{t0, g1, g2}, Radians(-30), 0.1},
        {{t0, g2, tm}, Radians(-12), 0.16},   {{tm, g2, t1}, Radians(12), 0.12},
        {{t1, g2, g3}, Radians(30), 0.06},    {{t1, g3, g4}, Radians(70), -0.02},
        {{g0, g1, culet}, Radians(-125), -0.04}, {{g1, g2, culet}, Radians(-160), 0.06},
        {{g2, g3, culet}, Radians(160), -0.08},  {{g3, g4, culet}, Radians(125), 0.02},
    };
    // The outline uses just the five outer points; the others lie inside it or along its straight
    // top edge.
    DrawFacets(p, facets, Polygon({g0, t0, t1, g4, culet}), pose.hue, light);
}

void DrawGemPicture(Painter& p, int row, const Pose& pose) {
    Slot(p, FromHex(0x2C3A62), FromHex(0x151B34));
    // The light starts at the upper left and makes one full circle over the strip.
    const double light = Radians(-45) + 2 * kPi * pose.t;
    if (row == 0) RoundGem(p, pose, light);
    if (row == 1) EmeraldGem(p, pose, light);
    if (row == 2) DiamondGem(p, pose, light);
    // One glint blooms where the light falls, a second on the far side half a turn later.
    const double bloom = Cos(2 * kPi * pose.t);
    // Clamping splits the cosine between the glints. The first is largest at frame 0 and gone by a
    // quarter turn; the second shows only while the cosine is negative.
    Glint(p, kMid - 9, kMid - 10, 6.5 * Clamp(bloom, 0, 1), 0.95);
    Glint(p, kMid + 10, kMid + 8, 5 * Clamp(-bloom, 0, 1), 0.85);
}

// ---- Orbs ------------------------------------------------------------------------------------

// Lit sphere of centre (cx, cy) and radius r, with an optional band pattern.
Paint Sphere(double hue, double cx, double cy, double rx, double ry, double bands = 0) {
    return [=](double x, double y) {
        // Treats the position as the x and y of a surface normal and derives z from the unit
        // length. Points just past the rim would make the root negative, so the value is clamped
        // to 0 first.
        const double nx = Clamp((x - cx) / rx, -1, 1), ny = Clamp((y - cy) / ry, -1, 1);
        const double nz = std::sqrt(Clamp(1 - nx * nx - ny * ny, 0, 1));
        const double lx = -0.45, ly = -0.55, lz = 0.70;  // light towards the upper left
        const double diffuse = Clamp(nx * lx + ny * ly + nz * lz, 0, 1);
        // The half vector between the light and a viewer straight in front. Dividing by its length
        // is needed for the power to give a highlight of full strength.
        const double hx = lx, hy = ly, hz = lz + 1, hl = Length(Length(hx, hy), hz);
        const double specular = Power(Clamp((nx * hx + ny * hy + nz * hz) / hl, 0, 1), 28);
        // Base light, direct light, and a small lift for the underside where ny is above 0.55,
        // worth at most 0.08 * 0.45 * 2 = 0.072.
        double level = 0.14 + 0.62 * diffuse + 0.08 * Clamp(ny - 0.55, 0, 1) * 2;
        if (bands > 0) level += 0.08 * Sin(ny * bands);
        return Blend(Tone(hue, level), kWhite, 0.9 * specular);
    };
}

void BouncingOrb(Painter& p, const Pose& pose) {
    // One bounce per turn: 1 at frame 0, falling towards 0 halfway. The absolute value gives the
    // sharp reversal of an impact.
    const double height = std::fabs(Cos(kPi * pose.t));
    const double floor = 42, r = 14;
    double sx = 1, sy = 1;
    // Squashes the ball only near the floor, and sy = 1 / sx keeps its area constant. At height
    // 0.1, sx is 1.1 and sy about 0.91.
    if (height < 0.2) {
        sx = 1 + 0.2 * (1 - height / 0.2);
        sy = 1 / sx;
    }
    // Uses the squashed radius, so the underside is 8 * height above the floor and touches it
    // exactly at height 0.
    const double cy = floor - r * sy - 8 * height;
    // The shadow shrinks as the ball rises, from 12 wide to 8 in half width, and is painted first
    // so that the ball covers it.
    p.Fill(Ellipse(kMid, floor, 12 - 4 * height, 2.6 - 0.9 * height), FromHex(0x000000), 0.35);
    const Shape ball = Ellipse(kMid, cy, r * sx, r * sy);
    p.Fill(Grow(ball, 1.5), Tone(pose.hue, 0.05));
    p.Fill(ball, Sphere(pose.hue, kMid, cy, r * sx, r * sy));
}

void StarOrb(Painter& p, const Pose& pose) {
    const double cx = kMid, cy = kMid, r = 17;
    const Shape ball = Circle(cx, cy, r);
    p.Fill(Grow(ball, 1.5), Tone(pose.hue, 0.05));
    p.Fill(ball, Sphere(pose.hue, cx, cy, r, r));
    const double turn = 2 * kPi * pose.t;
    const double facing = Cos(turn);
    // The star is on the far side or nearly edge-on otherwise. Skipping it also keeps the
    // horizontal scale passed to Transform away from zero.
    if (facing > 0.05) {
        const double x = cx + r * 0.8 * Sin(turn);
        const Shape star = Intersect(
            Transform(Star(cx, cy, 8, 3.4, 5, 0), {cx, cy}, facing, 1, 0, x - cx, 0), ball);
        const double light = 0.55 + 0.45 * facing;
        p.Fill(Grow(star, 0.8), Tone(pose.hue, 0.15), light);
        p.Fill(star, Blend(Tone(pose.hue, 0.92), kWhite, 0.5), light);
    }
}

void RingedOrb(Painter& p, const Pose& pose) {
    const double cx = kMid, cy = kMid, r = 12.5;
    const double tilt = Radians(-20 + 9 * Sin(2 * kPi * pose.t));
    const double ringHue = pose.hue + 38;
    // A flat elliptical ring, cut into an upper and a lower half below. The cut comes before the
    // tilt, so the seam follows the ring's long axis.
    const Shape band = Subtract(Ellipse(cx, cy, 22, 6.5), Ellipse(cx, cy, 16.5, 4.2));
    const Shape back = Transform(Intersect(band, RoundBox(cx, cy - 4, 24, 4, 0)), {cx, cy}, 1, 1, tilt);
    const Shape front = Transform(Intersect(band, RoundBox(cx, cy + 4, 24, 4, 0)), {cx, cy}, 1, 1, tilt);
    const Paint ringPaint = [=](double x, double y) {
        // Stretching y by 3 roughly undoes the flattening, so the stripes follow the curve of the
        // ring.
        const double along = Length(x - cx, (y - cy) * 3);
        return Tone(ringHue, 0.62 + 0.12 * Sin(along * 0.9));
    };
    // The back half, the ball and the front half are painted in that order, which makes the ring
    // appear to pass around the ball.
    p.Fill(Grow(back, 1.1), Tone(ringHue, 0.08));
    p.Fill(back, [=](double x, double y) { return Blend(ringPaint(x, y), kInk, 0.35); });
    const Shape ball = Circle(cx, cy, r);
    p.Fill(Grow(ball, 1.5), Tone(pose.hue, 0.05));
    p.Fill(ball, Sphere(pose.hue, cx, cy, r, r, 9));
    p.Fill(Grow(front, 1.1), Tone(ringHue, 0.08));
    p.Fill(front, ringPaint);
    // A small moon on its orbit.
    const double moonAngle = 2 * kPi * pose.t + Radians(60);
    // The moon's ellipse is turned by the same tilt as the ring, so both sway together.
    const Point moon = TransformPoint({cx + 20 * Sin(moonAngle), cy - 6 * Cos(moonAngle)}, {cx, cy}, 1, 1, tilt);
    if (Cos(moonAngle) > -0.2 || std::fabs(moon.x - cx) > r) {
        p.Fill(Circle(moon.x, moon.y, 3.2), Tone(ringHue, 0.08));
        p.Fill(Circle(moon.x, moon.y, 2.2), Sphere(ringHue + 160, moon.x, moon.y, 2.2, 2.2));
    }
}

void DrawOrbPicture(Painter& p, int row, const Pose& pose) {
    Slot(p, FromHex(0x234B52), FromHex(0x0F2529));
    if (row == 0) BouncingOrb(p, pose);
    if (row == 1) StarOrb(p, pose);
    if (row == 2) RingedOrb(p, pose);
}

// ---- Figures ---------------------------------------------------------------------------------

// Eyes of a creature: white, a pupil looking along `look` (-1..1), shut when `closed`.
void Eyes(Painter& p, Point left, Point right, double rx, double ry, double pupil, double look,
          bool closed, Rgb iris) {
    for (const Point e : {left, right}) {
        if (closed) {
            p.Fill(Capsule({e.x - rx, e.y + 0.5}, {e.x + rx, e.y + 0.5}, 0.9), kInk);
            continue;
        }
        const Shape white = Ellipse(e.x, e.y, rx, ry);
        p.Fill(Grow(white, 1.0), kInk);
        p.Fill(white, kWhite);
        // The pupil moves by at most 0.8 of the gap between its radius and the eye's: with rx 3.8
        // and pupil 2.6, that is 0.96 to either side.
        const double px = e.x + look * (rx - pupil) * 0.8, py = e.y + ry * 0.12;
        // Iris and pupil are clipped to the white so that they can't cover the outline.
        p.Fill(Intersect(Circle(px, py, pupil), white), iris);
        p.Fill(Intersect(Circle(px, py, pupil * 0.55), white), kInk);
        p.Fill(Circle(px - pupil * 0.4, py - pupil * 0.45, pupil * 0.3), kWhite);
    }
}

void Slime(Painter& p, const Pose& pose) {
    const double wobble = Sin(4 * kPi * pose.t);
    // Stretching one axis by the inverse of the other keeps the area constant while the body
    // wobbles twice per turn.
    const double sy = 1 + 0.07 * wobble, sx = 1 / sy;
    // The scaling is centred on the ground line, so the body squashes against the floor instead of
    // lifting off it.
    const Point base{kMid, 42};
    const Shape body = Transform(Union(Ellipse(kMid, 28, 17, 15), RoundBox(kMid, 36, 17, 6, 6)),
                                 base, sx, sy, 0);
    p.Fill(Ellipse(kMid, 42.5, 18, 2.2), FromHex(0x000000), 0.3);
    p.Fill(Grow(body, 1.6), Tone(pose.hue, 0.05));
    p.Fill(body, Vertical(Tone(pose.hue, 0.72), Tone(pose.hue, 0.4), 14, 42));
    const Shape shine = Transform(Ellipse(kMid - 8, 21, 5, 2.6), {kMid - 8, 21}, 1, 1, Radians(-30));
    // The highlight is first turned about its own centre, then given the body's squash so that it
    // stays on the surface.
    p.Fill(Transform(shine, base, sx, sy, 0), kWhite, 0.55);
    // Follows the stretched body by hand, because the eyes themselves are not distorted: 28 at
    // rest, about 27 at full height.
    const double eyeY = 42 - 14 * sy;
    const double look = 0.9 * Sin(2 * kPi * pose.t);
    const bool blink = pose.frame == 11 || pose.frame == 12;
    Eyes(p, {kMid - 6.5, eyeY}, {kMid + 6.5, eyeY}, 3.8, 4.8, 2.6, look, blink, Tone(pose.hue + 180, 0.3));
    const double mouthY = eyeY + 6;
    // A ring cut off above y = mouthY - 1.5 leaves only its lower arc, the smile.
    p.Fill(Intersect(Subtract(Circle(kMid, mouthY - 2.5, 4.2), Circle(kMid, mouthY - 2.5, 2.8)),
                     RoundBox(kMid, mouthY + 2, 6, 3.5, 0)),
           kInk);
    p.Fill(Ellipse(kMid - 11, eyeY + 4.5, 2.6, 1.6), FromHex(0xFF7FA0), 0.5);
    p.Fill(Ellipse(kMid + 11, eyeY + 4.5, 2.6, 1.6), FromHex(0xFF7FA0), 0.5);
}

void Cat(Painter& p, const Pose& pose) {
    const double tilt = Radians(7 * Sin(2 * kPi * pose.t));
    const Point pivot{kMid, 40};
    // place turns a whole shape about the pivot, at turns just a point. Eyes and nose use at, so
    // they move with the head but stay upright.
    auto place = [&](Shape s) { return Transform(s, pivot, 1, 1, tilt); };
    auto at = [&](double x, double y) { return TransformPoint({x, y}, pivot, 1, 1, tilt); };
    const double twitch = (pose.frame == 14 || pose.frame == 15) ? Radians(-14) : 0;
    // The ear twitches about its own base before place tilts the whole head.
    const Shape leftEar = Transform(Polygon({{10, 24}, {12, 6}, {23, 14}}), {16, 18}, 1, 1, twitch);
    const Shape rightEar = Polygon({{38, 24}, {36, 6}, {25, 14}});
    const Shape head = place(Union(Union(Ellipse(kMid, 27, 15.5, 13.5), leftEar), rightEar));
    const Rgb fur = Tone(pose.hue, 0.55);
    p.Fill(Grow(head, 1.6), Tone(pose.hue, 0.05));
    p.Fill(head, Vertical(Tone(pose.hue, 0.66), Tone(pose.hue, 0.44), 8, 40));
    const Rgb pink = FromHex(0xFF9FB4);
    // Needs the same centre and twitch as the outer ear, or the pink would slide out of it.
    p.Fill(place(Transform(Polygon({{12.5, 21}, {13.5, 10}, {20, 15}}), {16, 18}, 1, 1, twitch)), pink, 0.85);
    p.Fill(place(Polygon({{35.5, 21}, {34.5, 10}, {28, 15}})), pink, 0.85);
    p.Fill(place(Ellipse(kMid, 33, 8.5, 5.5)), Blend(fur, kWhite, 0.7));
    const bool blink = pose.frame == 7 || pose.frame == 8;
    for (const double ex : {kMid - 6, kMid + 6}) {
        const Point e = at(ex, 26);
        if (blink) {
            p.Fill(Capsule({e.x - 3.2, e.y + 0.5}, {e.x + 3.2, e.y + 0.5}, 0.9), kInk);
            continue;
        }
        const Shape eye = Ellipse(e.x, e.y, 3.4, 4.2);
        p.Fill(Grow(eye, 0.9), kInk);
        p.Fill(eye, FromHex(0xC6E84A));
        p.Fill(Ellipse(e.x, e.y, 1.2, 3.4), kInk);
        p.Fill(Circle(e.x - 1.2, e.y - 1.6, 0.9), kWhite);
    }
    const Point nose = at(kMid, 31);
    p.Fill(Polygon({{nose.x - 2.2, nose.y - 1.2}, {nose.x + 2.2, nose.y - 1.2}, {nose.x, nose.y + 1.2}}),
           FromHex(0xE0607E));
    // Draws each half of the mouth and its whiskers from one set of offsets, mirrored by side.
    // Both halves start at the same point m0, so they join.
    for (const double side : {-1.0, 1.0}) {
        const Point m0 = at(kMid, 32.5), m1 = at(kMid + side * 2.6, 34.6), m2 = at(kMid + side * 4.5, 33.2);
        p.Fill(Capsule(m0, m1, 0.55), kInk);
        p.Fill(Capsule(m1, m2, 0.55), kInk);
        for (const double dy : {-1.5, 1.0}) {
            p.Fill(Capsule(at(kMid + side * 8, 32 + dy * 0.6), at(kMid + side * 19, 30.5 + dy * 1.6), 0.45),
                   Blend(fur, kWhite, 0.8), 0.9);
        }
    }
}

void Owl(Painter& p, const Pose& pose) {
    // The absolute value gives two flaps per turn and never swings the wings inward.
    const double flap = Radians(22 * std::fabs(Sin(2 * kPi * pose.t)));
    const Rgb feather = Tone(pose.hue, 0.5);
    const Rgb dark = Tone(pose.hue, 0.05);
    for (const double side : {-1.0, 1.0}) {
        // The sign follows the side, so both tips swing outwards from the shoulder. The wings are
        // painted before the body, which hides their upper ends.
        const Shape wing = Transform(Ellipse(kMid + side * 13, 30, 5, 10.5), {kMid + side * 10, 21}, 1, 1,
                                     -side * flap);
        p.Fill(Grow(wing, 1.4), dark);
        p.Fill(wing, Vertical(Tone(pose.hue, 0.42), Tone(pose.hue, 0.26), 20, 42));
    }
    const Shape body = Union(Union(Ellipse(kMid, 28, 13.5, 15.5), Polygon({{12, 18}, {13, 6}, {21, 13}})),
                             Polygon({{36, 18}, {35, 6}, {27, 13}}));
    p.Fill(Grow(body, 1.6), dark);
    p.Fill(body, Vertical(Tone(pose.hue, 0.62), feather, 8, 42));
    const Shape belly = Ellipse(kMid, 34, 8.5, 8.5);
    p.Fill(belly, Blend(Tone(pose.hue, 0.8), kWhite, 0.35));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j <= i; ++j) {
            // Rows of one, two and three marks, each centred: for i = 2 the offsets are -4.4, 0
            // and 4.4.
            const double x = kMid + (j - i / 2.0) * 4.4, y = 31 + i * 3.4;
            p.Fill(Intersect(Subtract(Circle(x, y, 1.8), Circle(x, y - 0.9, 1.6)), belly), Tone(pose.hue, 0.45));
        }
    }
    for (const double side : {-1.0, 1.0}) {
        p.Fill(Capsule({kMid + side * 3, 42.5}, {kMid + side * 5, 44}, 1.2), FromHex(0xF0A020));
    }
    const bool blink = pose.frame == 5 || pose.frame == 6;
    const double look = 0.8 * Sin(2 * kPi * pose.t + kPi / 3);
    // These discs are painted before Eyes, which would otherwise be hidden beneath them.
    for (const double ex : {kMid - 6, kMid + 6}) {
        p.Fill(Circle(ex, 21, 6.6), Blend(Tone(pose.hue, 0.85), kWhite, 0.5));
    }
    Eyes(p, {kMid - 6, 21}, {kMid + 6, 21}, 4.6, 4.6, 3, look, blink, FromHex(0xF2A81C));
    p.Fill(Polygon({{kMid - 2.4, 25}, {kMid + 2.4, 25}, {kMid, 30}}), FromHex(0xF0A020));
    p.Fill(Grow(Polygon({{kMid - 2.4, 25}, {kMid + 2.4, 25}, {kMid, 30}}), 0.2), FromHex(0x7A4A00), 0.3);
}

void DrawFigurePicture(Painter& p, int row, const Pose& pose) {
    Slot(p, FromHex(0x4C3458), FromHex(0x22152C));
    if (row == 0) Slime(p, pose);
    if (row == 1) Cat(p, pose);
    if (row == 2) Owl(p, pose);
}

// ---- Tiles -----------------------------------------------------------------------------------

Shape Heart(double cx, double cy, double size) {
    // The lobes are one size apart with radius 0.52 of it, so they overlap slightly in the middle.
    // The triangle fills in below, and the union gives a single outline without inner lines.
    const double r = size * 0.52;
    const Shape lobes = Union(Circle(cx - size * 0.5, cy - size * 0.28, r), Circle(cx + size * 0.5, cy - size * 0.28, r));
    const Shape point = Polygon({{cx - size * 0.98, cy - size * 0.1}, {cx + size * 0.98, cy - size * 0.1},
                                 {cx, cy + size * 0.95}});
    return Union(lobes, point);
}

Shape Moon(double cx, double cy, double size) {
    // The cutting disc is smaller and moved up and right, which leaves a crescent open to the
    // upper right.
    return Subtract(Circle(cx, cy, size), Circle(cx + size * 0.5, cy - size * 0.28, size * 0.82));
}

void DrawTilePicture(Painter& p, int row, const Pose& pose) {
    p.FillAll(Solid(kGround));
    const double turn = 2 * kPi * pose.t;
    const double facing = Cos(turn);
    // The tile turns about its vertical axis, shown as a change in width. The lower limit keeps
    // Transform from dividing by zero; with 19 frames the narrowest width is about 0.083, at
    // frames 5 and 14, so it takes effect only if the frame count changes.
    const double sx = std::fabs(facing) < 0.06 ? 0.06 : std::fabs(facing);
    const Point centre{kMid, kMid};
    // Every part is narrowed about the same centre, so tile, face and symbol turn as one piece.
    auto flat = [&](Shape s) { return Transform(s, centre, sx, 1, 0); };
    const double hue = pose.hue;
    p.Fill(flat(RoundBox(kMid, kMid + 1.5, 21.5, 21.5, 7)), FromHex(0x000000), 0.45);
    const Shape tile = flat(RoundBox(kMid, kMid, 21.5, 21.5, 7));
    const Shape face = flat(RoundBox(kMid, kMid - 0.8, 18, 18, 5));
    p.Fill(Grow(tile, 1.0), Tone(hue, 0.04));
    // The front shows in frames 0 to 4 and 15 to 18, the back in 5 to 14.
    if (facing >= 0) {
        p.Fill(tile, Vertical(Tone(hue, 0.5), Tone(hue, 0.22), 2, 46));
        p.Fill(face, Vertical(Tone(hue, 0.7), Tone(hue, 0.44), 6, 42));
        p.Fill(Intersect(face, flat(Ellipse(kMid, 10, 24, 13))), kWhite, 0.16);
        Shape symbol = row == 0 ? Star(kMid, kMid + 0.5, 13.5, 5.6, 5, 0)
                     : row == 1 ? Heart(kMid, kMid - 1, 10.5)
                                : Moon(kMid - 1.5, kMid, 12.5);
        symbol = flat(symbol);
        // The shadow is moved after the narrowing, so its offset stays (1.2, 1.6) at every angle.
        p.Fill(Transform(symbol, centre, 1, 1, 0, 1.2, 1.6), Tone(hue, 0.12), 0.55);
        p.Fill(Grow(symbol, 0.9), Tone(hue, 0.1));
        p.Fill(symbol, Vertical(FromHex(0xFFFFFF), FromHex(0xFFE9B8), 10, 38));
    } else {
        // The back of the tile: one pattern for every tile, tinted by its own hue.
        const Rgb back = Blend(FromHex(0x5C6B88), Tone(hue, 0.5), 0.2);
        p.Fill(tile, Vertical(Blend(back, kWhite, 0.15), Blend(back, kInk, 0.35), 2, 46));
        p.Fill(face, Blend(back, kInk, 0.1));
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 4; ++i) {
                // Centres the 4 x 4 dots on the face, at -12.6, -4.2, 4.2 and 12.6 from its
                // middle.
                const double x = kMid + (i - 1.5) * 8.4, y = kMid - 0.8 + (j - 1.5) * 8.4;
                p.Fill(Intersect(flat(Circle(x, y, 2.4)), face), Tone(hue, 0.75), 0.8);
            }
        }
    }
}

}  // namespace

// Steps count through 7 hues, then 3 rows, then the groups of 21. Step 30 gives group 1, row 1 and
// column 2, a yellow StarOrb. Steps from 84 up also reach the default case and repeat the tiles.
RgbImage DrawStrip(std::size_t step) {
    const int group = static_cast<int>(step / 21);
    const int row = static_cast<int>(step % 21) / 7;
    const int column = static_cast<int>(step % 7);
    RgbImage strip(kFrame * kFrames, kFrame);
    for (int frame = 0; frame < kFrames; ++frame) {
        Painter painter(strip, frame * kFrame, 0, kFrame, kFrame);
        // t stops at 18 / 19, because a frame at t = 1 would repeat frame 0 and make the loop
        // pause.
        const Pose pose{frame, frame / static_cast<double>(kFrames), kHues[column]};
        switch (group) {
        case 0: DrawGemPicture(painter, row, pose); break;
        case 1: DrawOrbPicture(painter, row, pose); break;
        case 2: DrawFigurePicture(painter, row, pose); break;
        default: DrawTilePicture(painter, row, pose); break;
        }
    }
    return strip;
}

}  // namespace pictures
