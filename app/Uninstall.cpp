/*
 * Takes an installed set of pictures away again and reports what happened. RunUninstall finds the
 * folder, holds it while each planned file is compared with the bytes in the program's resources,
 * and then deletes the registry entry. RemoveIfOurs answers with a reason, and an empty one means
 * the file is gone. The UninstallTally gathers the results as the run goes, and both the log's
 * outcome line and the dialog's sentence are built from it.
 */
#include "app/Uninstall.h"

#include "app/RunOutcome.h"
#include "install/PlannedFiles.h"
#include "install/PicturesFolderFile.h"
#include "probe/Discovery.h"
#include "probe/ReadOperations.h"
#include "texts/OutcomeTexts.h"

namespace {

// The name as a user reads it: without the picture names' own backslash.
std::string BareName(const std::string& name) { return name.substr(name.find_first_not_of('\\')); }

// The entry's location wins over the game family's folder. When both reads fail the result is a
// fresh empty string, so nothing a failed read left in folder gets out.
std::string PicturesFolderOf(Registry& registry) {
    std::string folder;
    if (ReadInstallLocation(registry, folder)) return folder;
    if (ReadRegistryFolder(registry, kCommonFilesKeyPath, kPicturesValueName, folder)) return folder;
    return {};
}

// Why a file at one of the names is not this version's to take; empty when it is, and taken.
std::string RemoveIfOurs(Files& files, const std::string& path, const PlannedFile& planned) {
    std::string bytes;
    if (!planned.data) return "this version writes no such file";
    // One byte more than ours, so that a longer file is not taken for it.
    if (!files.ReadHead(path.c_str(), planned.size + 1, bytes)) return "it cannot be read";
    // If 1000 bytes are planned, a file of 1500 gives 1001 here and fails on size; a shorter one
    // fails the same way.
    if (bytes.size() != planned.size || bytes.compare(0, bytes.size(), reinterpret_cast<const char*>(planned.data), planned.size) != 0) {
        return "its bytes are not those this version writes";
    }
    const std::uint32_t code = RemoveName(files, path, planned.data, planned.size);
    if (code) return "it could not be removed" + ErrorNote(code, files.DescribeError(code));
    return {};
}

// The reason is stored before the path is added, while kept is still empty, so firstKeptReason
// belongs to kept.front().
void Keep(UninstallTally& tally, const std::string& path, const std::string& why, LogSink& log) {
    if (tally.kept.empty()) tally.firstKeptReason = why;
    tally.kept.push_back(path);
    log.WriteLine("kept: " + ShownPath(path) + " (" + why + ")");
}

// Any code but Installed needs at least one kept file, because kept.front() is read; the busy
// folder has its own outcome line in RunUninstall.
std::string OutcomeWords(ExitCode code, const UninstallTally& tally) {
    if (code == ExitCode::Installed) {
        return tally.folder.empty() ? "nothing to remove: no pictures folder known" : "removed";
    }
    return std::to_string(tally.kept.size()) + " of " + std::to_string(kInstalledFileCount) +
           " files kept, the first " + ShownPath(tally.kept.front()) + " (" + tally.firstKeptReason + ")";
}

}  // namespace

// The counts are added to, not reset, so tally must come in fresh.
ExitCode RunUninstall(Services& services, LogSink& log, UninstallTally& tally) {
    log.WriteLine(UninstallLogHeaderLine());
    tally.folder = PicturesFolderOf(services.registry);
    if (tally.folder.empty()) {
        log.WriteLine("pictures folder: not known (no entry, no family folder)");
    } else {
        log.WriteLine("pictures folder: " + ShownPath(tally.folder));
        // An install writing there now would put back what is taken: its run ends first.
        const HeldFolder held = services.files.HoldFolder(tally.folder.c_str(), {});
        // Returning here leaves the registry entry in place. Otherwise held stays in scope until
        // the removals and their count are done.
        if (held.error) {
            log.WriteLine("outcome: " + std::string(MeaningOf(ExitCode::FolderBusy).words) + ", so nothing was removed" +
                          " (exit code " + std::to_string(static_cast<int>(ExitCode::FolderBusy)) + ")");
            return ExitCode::FolderBusy;
        }
        // A killed run's new files are the program's too.
        services.files.RemoveLeftovers(tally.folder.c_str(), kNewFilePrefix, PicturesFolderLeftovers());
        ForEachPlannedFile(services.resources, [&](const PlannedFile& planned) {
            const std::string path = tally.folder + "\\" + BareName(planned.name);
            if (!services.files.Exists(path.c_str())) {
                ++tally.missing;
                return;
            }
            const std::string why = RemoveIfOurs(services.files, path, planned);
            // Leaves only the lambda: one kept file does not stop the others from being tried.
            if (!why.empty()) return Keep(tally, path, why, log);
            ++tally.removed;
            log.WriteLine("removed: " + ShownPath(path));
        });
        log.WriteLine("not there: " + std::to_string(tally.missing) + " of " + std::to_string(kInstalledFileCount));
    }
    // Comes after the folder lookup, which reads the install location first, and runs even when
    // files were kept or no folder was known.
    const std::uint32_t error = services.registry.DeleteCurrentUserKey(kUninstallKeyPath);
    tally.entryRemoved = error == 0;
    log.WriteLine(error ? std::string("entry not removed") + ErrorNote(error, services.files.DescribeError(error))
                        : std::string("entry removed: HKCU\\") + kUninstallKeyPath);
    // Missing files and a failed entry deletion do not change the code; only kept files do.
    const ExitCode code = tally.kept.empty() ? ExitCode::Installed : ExitCode::FilesSkipped;
    log.WriteLine("outcome: " + OutcomeWords(code, tally) + " (exit code " + std::to_string(static_cast<int>(code)) + ")");
    return code;
}

std::string UninstallQuestion(LanguageIndex language) { return OutcomeText(language, OutcomeTextId::UninstallQuestion); }

std::string UninstallOutcome(const UninstallTally& tally, LanguageIndex language) {
    if (tally.kept.empty()) return OutcomeText(language, OutcomeTextId::Uninstalled);
    const std::string& first = tally.kept.front();
    return FillIn(WithPlanCounts(OutcomeText(language, OutcomeTextId::UninstallKept)),
                  {std::to_string(tally.kept.size()), ShownPath(first)});
}
