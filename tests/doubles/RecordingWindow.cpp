/*
 * Plays the main dialog in memory: each action adds a log line, then changes the state that a test
 * reads. The constructor fills the controls from the dialog's table of places, and the methods
 * that act on a control reach it through Known, which fails the test for an id that controls does
 * not hold. The hooks run last, so a hook sees the state its call has left. ControlShown and
 * IsMinimised answer from the state without logging.
 */
#include "doubles/RecordingWindow.h"

#include <gtest/gtest.h>

#include "app/DialogDescription.h"

namespace {

const char* TemplateText(int id) {
    switch (id) {
        case kOkButtonId: return "OK";
        case kCancelButtonId: return "Cancel";
        case IDC_ABOUT_BUTTON: return "About";
        default: return "";
    }
}

// Only the addresses of these two serve, as cursor handles that can be told apart; the values are
// not read.
const int kArrow = 1;
const int kWait = 2;

}  // namespace

RecordingWindow::RecordingWindow() : cursor(ArrowCursor()) {
    for (const ControlPlace& place : kMainDialogPlaces) {
        Control control;
        control.text = TemplateText(place.id);
        control.x = place.x;
        control.y = place.y;
        controls[place.id] = control;
    }
}

CursorHandle RecordingWindow::ArrowCursor() { return &kArrow; }
CursorHandle RecordingWindow::WaitCursor() { return &kWait; }

RecordingWindow::Control& RecordingWindow::Known(int id) {
    auto found = controls.find(id);
    if (found == controls.end()) {
        ADD_FAILURE() << "no control " << id << " in the dialog";
        // The failure does not stop the test. Indexing adds a default control, so the caller has
        // something to change and later calls with this id no longer fail.
        return controls[id];
    }
    return found->second;
}

void RecordingWindow::SetCaption(const std::string& text) {
    log->Add("caption " + text);
    caption = text;
}

void RecordingWindow::SetControlText(int id, const std::string& text) {
    log->Add("text " + std::to_string(id) + " " + text);
    Known(id).text = text;
}

void RecordingWindow::ShowControl(int id, bool visible) {
    log->Add((visible ? "show " : "hide ") + std::to_string(id));
    Known(id).visible = visible;
}

void RecordingWindow::PlaceControl(int id, int x, int y, int width, int height) {
    log->Add("place " + std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
             std::to_string(width) + "x" + std::to_string(height));
    Control& control = Known(id);
    control.x = x;
    control.y = y;
    control.width = width;
    control.height = height;
}

void RecordingWindow::MoveControl(int id, int x, int y) {
    log->Add("move " + std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y));
    Control& control = Known(id);
    control.x = x;
    control.y = y;
}

void RecordingWindow::EnableControl(int id, bool enabled) {
    log->Add((enabled ? "enable " : "disable ") + std::to_string(id));
    Known(id).enabled = enabled;
}

bool RecordingWindow::ControlShown(int id) {
    const Control& control = Known(id);
    // A visible control with empty text counts as not shown.
    return control.visible && !control.text.empty();
}

void RecordingWindow::FocusDialog() {
    log->Add("focus dialog");
    focus = kDialogFocus;
}

void RecordingWindow::FocusControl(int id) {
    log->Add("focus " + std::to_string(id));
    // Called only for its check that the dialog has the control; focus is set either way.
    Known(id);
    focus = id;
    if (onFocus) onFocus(id);
}

void RecordingWindow::CloseAfter(int milliseconds) {
    log->Add("close after " + std::to_string(milliseconds) + " ms");
    closeAfter = milliseconds;
}

void RecordingWindow::CloseWith(int result) {
    log->Add("end " + std::to_string(result));
    // A second end is a failure, yet its result replaces the first.
    if (endResult) ADD_FAILURE() << "the dialog ended twice";
    endResult = result;
}

bool RecordingWindow::AppendSystemMenuEntry(unsigned commandId, const std::string& text) {
    log->Add("menu " + std::to_string(commandId) + " " + text);
    // The attempt is logged even without a system menu; then no entry is kept and the caller gets
    // false.
    if (!hasSystemMenu) return false;
    menuEntries.push_back({commandId, text});
    return true;
}

void RecordingWindow::SetIcons() {
    log->Add("icons");
    ++iconSets;
}

CursorHandle RecordingWindow::LoadWaitCursor() {
    log->Add("load wait cursor");
    return WaitCursor();
}

// Hands back the cursor shown before, so that a caller can restore it with a second call.
CursorHandle RecordingWindow::SwapCursor(CursorHandle next) {
    log->Add(next == WaitCursor() ? "cursor wait" : next == ArrowCursor() ? "cursor arrow" : "cursor other");
    CursorHandle previous = cursor;
    cursor = next;
    return previous;
}

bool RecordingWindow::IsMinimised() { return minimised; }

void RecordingWindow::PaintMinimised() { log->Add("paint minimised"); }

void RecordingWindow::ShowAbout() {
    log->Add("about box");
    ++aboutBoxes;
}

void RecordingWindow::ShowNotice(const std::string& caption, const std::string& text) {
    // The log gets the caption alone; the text is found in notices, stored before onNotice runs.
    log->Add("notice " + caption);
    notices.emplace_back(caption, text);
    if (onNotice) onNotice();
}

void RecordingWindow::NotifyValueChanged(int childId) {
    log->Add("value changed " + std::to_string(childId));
    if (onValueChanged) onValueChanged(childId);
}

void RecordingWindow::AnswerWaiting() {
    log->Add("answer waiting");
    if (onAnswerWaiting) onAnswerWaiting();
}

void RecordingWindow::DropInputGiven() { log->Add("drop input"); }
