/*
 * Carries out the installation: it holds the pictures folder, clears leftovers, then walks
 * kInstallPlan picture by picture. InstallPicture adds each number text to its group's buffer in
 * the tally, and WriteGroupList turns that buffer into the list file, so a group's pictures must
 * all come before its list. The text is only ever appended here, so a run needs a tally whose
 * group buffers start empty.
 */
#include "install/InstallRun.h"

#include <cstring>
#include <string>

#include "install/ConvertPicture.h"
#include "install/FileError.h"
#include "install/InstallPlan.h"
#include "install/NumberText.h"
#include "install/PicturesFolderFile.h"
#include "install/ProgressFraction.h"
#include "core/FixedText.h"

namespace {

constexpr char kGroupListFiller = 'o';

// Appends text when it fits with its terminator; otherwise leaves the buffer as it was.
void AppendWithin(std::array<char, kGroupNamesSize>& buffer, const std::string& text) {
    // Counting the terminator keeps the buffer a proper text, so the next call finds its end
    // again.
    const std::size_t length = TextLength(buffer.data(), buffer.size());
    if (length + text.size() + 1 > buffer.size()) return;
    std::memcpy(buffer.data() + length, text.c_str(), text.size() + 1);
}

}  // namespace

void InstallPicture(const ProbeFindings& found, RunTally& tally, InstallContext& context,
                    PictureGroup group, int stripNumber, std::int32_t pictureNumber) {
    // Keeps the low 16 bits, the range of a numeric resource id; the plan's 664 to 748 pass
    // unchanged.
    const int resource = stripNumber & 0xFFFF;
    context.view.SelectStrip(resource);
    const std::string numberText = FormatNumber4(pictureNumber);
    // Added before the conversion, so the list also names a picture whose file is then skipped.
    // The result of ConvertPicture is not used either: a skipped picture is still painted and
    // counted, and only a FileError leaves it uncounted.
    if (group < tally.groupNames.size()) AppendWithin(tally.groupNames[group], numberText);
    ConvertPicture(found, tally, context, numberText.c_str(), context.resources.Bitmap(resource));
    const int n = tally.picturesDone;
    tally.progressFraction = NextProgressFraction(n, tally.progressFraction);
    context.view.PaintThumbnail(n);
    ++tally.picturesDone;
}

void WriteGroupList(const ProbeFindings& found, RunTally& tally, InstallContext& context,
                    PictureGroup group, std::int8_t listNumber) {
    if (group >= tally.groupNames.size()) return;
    // A copy, so the filler does not reach the tally's own text. Twenty-one numbers of four
    // characters give length 84, and 252 filler bytes follow, the first over the terminator.
    std::array<char, kGroupNamesSize> list = tally.groupNames[group];
    const std::size_t length = TextLength(list.data(), list.size());
    if (length >= kGroupListSize) return;
    std::memset(list.data() + length, kGroupListFiller, kGroupListSize - length);
    const std::string name = GroupListFileName(listNumber);
    WritePicturesFolderFile(found, tally, context.files, name.c_str(), list.data(), kGroupListSize,
                            context.view);
}

void InstallAllPictures(const ProbeFindings& found, RunTally& tally, InstallContext& context) {
    tally.installing = true;
    Files& files = context.files;
    // A named local, so that it lives until the last file is written or an error leaves the
    // function.
    const HeldFolder held = files.HoldFolder(found.picturesFolder.c_str(), context.view.AnswerWhileWaiting());
    if (held.error) throw FileError(found.picturesFolder, held.error, files.DescribeError(held.error));
    // No other run writes here now, so every new file of the program's forms is a leftover.
    files.RemoveLeftovers(found.picturesFolder.c_str(), kNewFilePrefix, PicturesFolderLeftovers());
    for (std::size_t step = 0; step < kPictureCount; ++step) {
        const PlanStep& picture = kInstallPlan[step];
        InstallPicture(found, tally, context, picture.group, picture.strip, picture.picture);
        if ((step + 1) % kPicturesPerGroup == 0) {
            WriteGroupList(found, tally, context, picture.group,
                           static_cast<std::int8_t>(GroupListNumber(picture.group)));
        }
    }
}
