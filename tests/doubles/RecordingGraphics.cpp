/*
 * Turns drawing calls into readable log lines and fails the running test when a drawing object is
 * misused. The factory methods hand out objects that report their creation and release to one
 * shared Tracker, which knows the live objects by address and which bitmap each surface holds. A
 * canvas asks it for the name of what it is given before logging, so an object that is not alive
 * is caught at the point of use. Objects and canvases share ownership of the Tracker, so they may
 * outlive the RecordingGraphics that made them.
 */
#include "doubles/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cstdio>

struct RecordingGraphics::Tracker {
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::map<const void*, std::string> live;          // object → its name
    std::map<const void*, const void*> selectedIn;    // surface → the bitmap selected into it

    void Created(const void* object, const std::string& name) {
        live[object] = name;
        log->Add("create " + name);
    }
    // The name is read from live for the check and the log entry, so the erase comes last.
    // Dropping the selection kept under object lets a test release a surface first and then its
    // bitmap without a failure.
    void Released(const void* object) {
        for (const auto& selection : selectedIn) {
            if (selection.second == object) ADD_FAILURE() << live[object] << " released while selected";
        }
        selectedIn.erase(object);
        log->Add("release " + live[object]);
        live.erase(object);
    }
    // The object's name; a failure when it is not a live object of this double.
    std::string Use(const void* object) {
        auto found = live.find(object);
        if (found == live.end()) {
            // The failure does not end the test: the caller gets "unknown" as the name and still
            // writes its log entry.
            ADD_FAILURE() << "an object that is not alive was used";
            return "unknown";
        }
        return found->second;
    }
};

namespace {

using Tracker = RecordingGraphics::Tracker;

// The address is registered as a Base pointer because drawing calls pass objects as Base
// references, and both must give the same key. The destructor reports the release while tracker_
// is still held.
template <class Base>
class Tracked : public Base {
public:
    Tracked(std::shared_ptr<Tracker> tracker, const std::string& name) : tracker_(std::move(tracker)) {
        tracker_->Created(static_cast<Base*>(this), name);
    }
    ~Tracked() override { tracker_->Released(static_cast<Base*>(this)); }

protected:
    std::shared_ptr<Tracker> tracker_;
};

class RecordingSurface : public Tracked<Surface> {
public:
    using Tracked::Tracked;
    void Select(const Bitmap& bitmap) override {
        const std::string name = tracker_->Use(&bitmap);
        tracker_->log->Add("select " + name + " into surface");
        // A surface holds one bitmap at a time: selecting a second replaces the first, which may
        // then be released.
        tracker_->selectedIn[this] = &bitmap;
    }
};

std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

std::string Rect(const IntRect& r) { return Point(r.left, r.top) + "," + Point(r.right, r.bottom); }

// Not entered among the live objects, so LiveObjects does not count an open canvas; only the log
// shows when it was opened and released.
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(std::shared_ptr<Tracker> tracker, std::string name) : tracker_(std::move(tracker)), name_(std::move(name)) {
        Add(name_);
    }
    ~RecordingCanvas() override { Add(name_ + " released"); }

    void UsePen(const Pen& pen) override { Add("select " + tracker_->Use(&pen)); }
    void UseFont(const Font& font) override { Add("select " + tracker_->Use(&font)); }
    void UseHollowBrush() override { Add("select hollow brush"); }
    void MovePenTo(int x, int y) override { Add("move " + Point(x, y)); }
    void DrawLineTo(int x, int y) override { Add("line " + Point(x, y)); }
    void StretchFrom(const Surface& source, const IntRect& from, const IntRect& to) override {
        Add("stretch " + tracker_->Use(&source) + " " + Rect(from) + " -> " + Rect(to));
    }
    void Fill(const IntRect& rect, const Brush& brush) override {
        Add("fill " + Rect(rect) + " " + tracker_->Use(&brush));
    }
    void SetTransparentBackground() override { Add("transparent background"); }
    void SetTextAlignCentreTop() override { Add("align centre top"); }
    void SetTextColour(Colour colour) override { Add("text colour " + HexColour(colour)); }
    void PutText(int x, int y, const std::string& text) override { Add("text " + Point(x, y) + " " + text); }
    void DrawOval(const IntRect& bounds) override { Add("ellipse " + Rect(bounds)); }

private:
    void Add(std::string entry) { tracker_->log->Add(std::move(entry)); }
    std::shared_ptr<Tracker> tracker_;
    std::string name_;
};

}  // namespace

std::string HexColour(Colour colour) {
    char text[16];
    // Zeros fill short values: 0xFF becomes "0000FF".
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
    return text;
}

RecordingGraphics::RecordingGraphics() : tracker_(std::make_shared<Tracker>()) {}
RecordingGraphics::~RecordingGraphics() = default;

CallLog& RecordingGraphics::Log() const { return *tracker_->log; }
// Objects reach the log through the tracker at each call, so those made earlier also write to the
// new log from here on; entries already written stay in the old one.
void RecordingGraphics::ShareLog(std::shared_ptr<CallLog> log) { tracker_->log = std::move(log); }
int RecordingGraphics::LiveObjects() const { return static_cast<int>(tracker_->live.size()); }

std::unique_ptr<Pen> RecordingGraphics::MakePen(int width, Colour colour) {
    return std::make_unique<Tracked<Pen>>(tracker_, "pen " + std::to_string(width) + " " + HexColour(colour));
}

std::unique_ptr<Brush> RecordingGraphics::MakeBrush(Colour colour) {
    return std::make_unique<Tracked<Brush>>(tracker_, "brush " + HexColour(colour));
}

std::unique_ptr<Font> RecordingGraphics::MakeFont(const FontRequest& request) {
    const std::string face = request.face;
    const std::string name = "font " + std::to_string(request.height) + " " +
                             std::to_string(request.weight) + " " + face;
    // A refused face gives null and a "refuse font ..." entry in place of "create", with nothing
    // added to the live objects.
    if (refusedFaces.count(face)) {
        Log().Add("refuse " + name);
        return nullptr;
    }
    return std::make_unique<Tracked<Font>>(tracker_, name);
}

std::unique_ptr<Surface> RecordingGraphics::MakeSurface() {
    return std::make_unique<RecordingSurface>(tracker_, "surface");
}

std::unique_ptr<Bitmap> RecordingGraphics::LoadPicture(int resourceNumber) {
    if (missingBitmaps.count(resourceNumber)) {
        Log().Add("no bitmap " + std::to_string(resourceNumber));
        return nullptr;
    }
    return std::make_unique<Tracked<Bitmap>>(tracker_, "bitmap " + std::to_string(resourceNumber));
}

std::unique_ptr<Canvas> RecordingGraphics::ClientCanvas() {
    // Unlike a refused font or a missing bitmap, this leaves no log entry.
    if (!givesCanvas) return nullptr;
    return std::make_unique<RecordingCanvas>(tracker_, "canvas");
}

std::unique_ptr<Canvas> RecordingGraphics::PaintCanvas() { return std::make_unique<RecordingCanvas>(tracker_, "paint canvas"); }
