#pragma once
#include <string>
#include <vector>

#include "core/TextId.h"

// The texts that tell how a run ended, as UTF-8. Their places: %1 the count of files not
// written, %2 a file's name, %3 the reason (ReasonFor: a whole sentence), %4 the drive, %5 a path,
// %6 the folder that holds the file, %7 the count of files a run writes.
enum class OutcomeTextId : std::uint8_t {
    FilesSkipped,       // %1 %2 %3 %7: the run went on past files it could not write, before any advice
    NoneWritten,        // %2 %3 %7: not one file could be written, before any advice
    WriteErrorBox,      // %5 %3: the box when a write stopped the run, before any advice
    WriteStopped,       // %2 %3: the message after that box, before any advice
    LowSpace,           // follows the available line when the drive has less than required
    CloseErrorBox,      // %5 %3: as WriteErrorBox, when the close failed
    CloseStopped,       // %2 %3: as WriteStopped, when the close failed
    FreeSpaceAdvice,    // %4: after a stop for want of space or quota
    PermissionsAdvice,  // %6: after a stop for want of access
    ReconnectAdvice,    // %4: after a stop or skip because the drive or the network went away
    InUseAdvice,        // after a skip of a file another program holds
    ProtectedAdvice,    // %6: after a skip for want of access: the file or its folder protected
    FolderInPlaceAdvice,  // %5: after a skip because a folder has the file's name
    PathTooLongAdvice,  // after a skip because the folder's path is too long for the system
    FolderAdvice,       // after NoneWritten for any other reason
    UninstallQuestion,  // the one question before an uninstall from the dialog
    Uninstalled,        // after an uninstall that kept nothing
    UninstallKept,      // %1 %2 %7: after an uninstall that kept files, %2 the first
    RemoveButton,       // the question's button that removes them
    FolderBusy,         // %5: another run kept the pictures folder past the wait; box and message
    // The reasons, each a sentence, of the errors a run can meet (texts/Reasons.h), for %3.
    InUseReason,
    AccessDeniedReason,
    DiskFullReason,
    PathNotFoundReason,
    FileExistsReason,
    NotReadyReason,
    FolderInPlaceReason,
    PathTooLongReason,
};

constexpr std::size_t kOutcomeTextCount = static_cast<std::size_t>(OutcomeTextId::PathTooLongReason) + 1;

const std::string& OutcomeText(LanguageIndex language, OutcomeTextId id);

// pattern with each %1..%9 replaced by values[0..8]; a place without a value stays as it is.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values);

// pattern with the install plan's counts in their places, %7 the files a run writes and %8 the
// pictures; every other place stays as it is.
std::string WithPlanCounts(const std::string& pattern);
