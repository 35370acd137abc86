#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "doubles/CallLog.h"
#include "seams/Drawing.h"

// Drawing objects and canvases that log what is done with them as readable entries, such as
// "fill 291,280,446,290 brush 0000FF". A test fails when something selects, draws with or
// copies from an object that this double did not create or that was already released, or when
// a bitmap is released while still selected into a surface.
class RecordingGraphics : public Graphics {
public:
    struct Tracker;

    RecordingGraphics();
    ~RecordingGraphics() override;

    CallLog& Log() const;
    void ShareLog(std::shared_ptr<CallLog> log);  // e.g. the window's, to see the interleaving

    std::set<std::string> refusedFaces;  // fonts of these faces are not given
    std::set<int> missingBitmaps;        // resource numbers LoadPicture does not find
    bool givesCanvas = true;

    int LiveObjects() const;  // drawing objects created and not yet released

    std::unique_ptr<Pen> MakePen(int width, Colour colour) override;
    std::unique_ptr<Brush> MakeBrush(Colour colour) override;
    std::unique_ptr<Font> MakeFont(const FontRequest& request) override;
    std::unique_ptr<Surface> MakeSurface() override;
    std::unique_ptr<Bitmap> LoadPicture(int resourceNumber) override;
    std::unique_ptr<Canvas> ClientCanvas() override;
    // The context of a paint request, as the platform's host opens it; logged as "paint canvas".
    std::unique_ptr<Canvas> PaintCanvas();

private:
    std::shared_ptr<Tracker> tracker_;
};

std::string HexColour(Colour colour);  // six digits, as the log writes colours
