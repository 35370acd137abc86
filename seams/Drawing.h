#pragma once
#include <cstdint>
#include <memory>
#include <string>

using Colour = std::uint32_t;  // 0x00BBGGRR, red in the low byte

// The program's colours: black text and frame, the red badge and bar, the white background.
constexpr Colour kBlack = 0x00000000;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kWhite = 0x00FFFFFF;

// The colours the dialog paints with: its own, or the system's while high contrast is on.
struct Palette {
    Colour background = kWhite;
    Colour text = kBlack;   // the painted texts and the frame
    Colour accent = kRed;   // the badge and the bar

    bool operator==(const Palette& other) const {
        return background == other.background && text == other.text && accent == other.accent;
    }
};

// Rectangles include their left and top edges and exclude their right and bottom edges.
struct IntRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Drawing objects of the platform; each releases its handle when destroyed.
class Pen { public: virtual ~Pen() = default; };
class Brush { public: virtual ~Brush() = default; };
class Font { public: virtual ~Font() = default; };
class Bitmap { public: virtual ~Bitmap() = default; };

// Off-screen surface compatible with the screen. It never owns the bitmap selected into it.
class Surface {
public:
    virtual ~Surface() = default;  // puts back its own initial bitmap, then releases the surface
    virtual void Select(const Bitmap& bitmap) = 0;
};

// A drawing context for the dialog's client area, obtained for one call and released when
// destroyed; nothing selected into it outlives it.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void UsePen(const Pen& pen) = 0;
    virtual void UseFont(const Font& font) = 0;
    virtual void UseHollowBrush() = 0;
    virtual void MovePenTo(int x, int y) = 0;
    virtual void DrawLineTo(int x, int y) = 0;
    // Source copy, scaled: reduced with the default stretching mode, enlarged for crisp pixels.
    virtual void StretchFrom(const Surface& source, const IntRect& from, const IntRect& to) = 0;
    virtual void Fill(const IntRect& rect, const Brush& brush) = 0;
    virtual void SetTransparentBackground() = 0;
    virtual void SetTextAlignCentreTop() = 0;
    virtual void SetTextColour(Colour colour) = 0;
    virtual void PutText(int x, int y, const std::string& text) = 0;  // UTF-8
    virtual void DrawOval(const IntRect& bounds) = 0;
};

struct FontRequest {
    int height = 0;        // pixels; the average width is the same figure
    int weight = 700;
    const char* face = "";  // UTF-8
};

// Creates the platform's drawing objects; a null result means the platform gave none.
class Graphics {
public:
    virtual ~Graphics() = default;
    virtual std::unique_ptr<Pen> MakePen(int width, Colour colour) = 0;
    virtual std::unique_ptr<Brush> MakeBrush(Colour colour) = 0;
    virtual std::unique_ptr<Font> MakeFont(const FontRequest& request) = 0;
    virtual std::unique_ptr<Surface> MakeSurface() = 0;  // compatible with the client area
    virtual std::unique_ptr<Bitmap> LoadPicture(int resourceNumber) = 0;
    virtual std::unique_ptr<Canvas> ClientCanvas() = 0;
};
