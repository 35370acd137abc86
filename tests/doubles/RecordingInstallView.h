#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SetupState.h"
#include "install/InstallRun.h"

// Keeps what the run showed, in order, with the run figures as they stood at each thumbnail.
class RecordingInstallView : public InstallView {
public:
    explicit RecordingInstallView(const RunTally& tally) : tally_(tally) {}

    struct Thumbnail {
        int index;
        int picturesDone;
        float fraction;
    };
    struct Attempt {
        std::string path;
        WriteOutcome outcome;
        std::uint32_t error;
    };

    std::vector<std::string> events;  // "strip 664", "file <path>", "thumbnail 0", in call order
    std::vector<int> strips;
    std::vector<Thumbnail> thumbnails;
    std::vector<Attempt> attempts;
    std::function<void(int index)> onThumbnail;  // a test's check at each thumbnail, if set

    void SelectStrip(int stripNumber) override {
        strips.push_back(stripNumber);
        events.push_back("strip " + std::to_string(stripNumber));
    }
    void PaintThumbnail(int index) override {
        thumbnails.push_back({index, tally_.picturesDone, tally_.progressFraction});
        events.push_back("thumbnail " + std::to_string(index));
        if (onThumbnail) onThumbnail(index);
    }
    void FileAttempted(const std::string& path, WriteOutcome outcome, std::uint32_t error) override {
        attempts.push_back({path, outcome, error});
        events.push_back("file " + path);
    }

private:
    const RunTally& tally_;
};
