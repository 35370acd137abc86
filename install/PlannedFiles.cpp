/*
 * Walks the install plan in order and hands a callback each picture's converted bytes, and after a
 * group's last picture that group's list text. All pictures share one buffer, so a callback that
 * keeps bytes must copy them.
 */
#include "install/PlannedFiles.h"

#include <memory>

#include "install/ConvertPicture.h"
#include "install/InstallPlan.h"
#include "install/InstallRun.h"
#include "install/NumberText.h"
#include "install/PicturesFolderFile.h"

std::string GroupListBytes(std::size_t group) {
    std::string list;
    for (std::size_t place = 0; place < kPicturesPerGroup; ++place) {
        list += FormatNumber4(kInstallPlan[group * kPicturesPerGroup + place].picture);
    }
    // Pads with 'o' up to the fixed size; a longer text would be cut to it.
    list.resize(kGroupListSize, 'o');
    return list;
}

void ForEachPlannedFile(Resources& resources, const std::function<void(const PlannedFile&)>& each) {
    const std::unique_ptr<std::uint8_t[]> picture(new std::uint8_t[kPictureFileSize]);
    for (std::size_t step = 0; step < kPictureCount; ++step) {
        const PlanStep& planned = kInstallPlan[step];
        PlannedFile file{PictureFileName(FormatNumber4(planned.picture))};
        StripView strip;
        std::string problem;
        if (ReadStrip(resources.Bitmap(planned.strip & 0xFFFF), strip, problem)) {
            ConvertStrip(strip, picture.get());
            file.data = picture.get();
            file.size = kPictureFileSize;
        }
        // Called for an unreadable strip too, so the callback must check data for null.
        each(file);
        // Only a step that completes a group falls through to the list.
        if ((step + 1) % kPicturesPerGroup != 0) continue;
        const std::string list = GroupListBytes(planned.group);
        each({GroupListFileName(GroupListNumber(planned.group)), reinterpret_cast<const std::uint8_t*>(list.data()),
              list.size()});
    }
}
