#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/SetupState.h"
#include "seams/Files.h"
#include "seams/Resources.h"

// What a file write came to, for whoever keeps a record of the run.
enum class WriteOutcome : std::uint8_t { Written, Skipped };  // Skipped: it could not be opened

// What the run shows while it works. The dialog draws; an unattended run shows nothing.
class InstallView {
public:
    virtual ~InstallView() = default;
    // Loads strip stripNumber and makes it the picture of the memory surface.
    virtual void SelectStrip(int stripNumber) = 0;
    // Draws the thumbnail of the selected strip into cell index and the bar.
    virtual void PaintThumbnail(int index) = 0;
    // One call per file attempted, except one whose write or close failed (that throws
    // FileError); openError is the system's code when it was skipped: the open's error, 206 for
    // a path too long for the path buffer, 13 for a strip that is not of the strip form.
    virtual void FileAttempted(const std::string& path, WriteOutcome outcome,
                               std::uint32_t openError) {
        (void)path; (void)outcome; (void)openError;
    }
    // What answers a window of the run's thread between slices of the wait for another run in
    // the same folder; none (the default) where there is no window to keep: a plain wait.
    virtual std::function<void()> AnswerWhileWaiting() { return {}; }
};

struct InstallContext {
    Files& files;
    Resources& resources;
    InstallView& view;
    // The picture file's bytes: one buffer for the run, made at the first conversion, so that
    // its pages are faulted in once rather than for every picture.
    std::unique_ptr<std::uint8_t[]> picture = nullptr;
};

// The whole run into the files of found's pictures folder: 84 pictures in plan order, a list
// file after each group. It first waits until no other run holds the folder (a FileError with
// kWaitTimedOutError when the wait runs out, before anything is written), then removes an
// earlier run's leftovers. The tally is the caller's, so that the view reads it as the run goes
// and it keeps what was done when a write or close fails: that throws FileError, and the files
// completed before it stay.
void InstallAllPictures(const ProbeFindings& found, RunTally& tally, InstallContext& context);

// One picture: selects the strip, appends the picture's number text to its group's buffer,
// converts and writes the picture file, sets the progress fraction, paints the thumbnail and
// counts the picture. Throws FileError as InstallAllPictures does.
void InstallPicture(const ProbeFindings& found, RunTally& tally, InstallContext& context,
                    PictureGroup group, int stripNumber, std::int32_t pictureNumber);

// A list file's length: its group's 21 four-character number texts, then filler.
constexpr std::size_t kGroupListSize = 336;

// Writes the group's list file "c<listNumber><08>.txt": its text, then 'o' up to
// kGroupListSize bytes. Writes nothing when the text has that many characters or more.
void WriteGroupList(const ProbeFindings& found, RunTally& tally, InstallContext& context,
                    PictureGroup group, std::int8_t listNumber);
