/*
 * Puts the program's copy in place, then writes the registry entry that names it, and logs how
 * each step went. The copy comes first so that the entry is not written for a program that could
 * not be put there.
 */
#include "app/Registration.h"

#include "app/RunOutcome.h"

bool RegisterInstall(ExitCode code, const ProbeFindings& found, Services& services, const ProgramPlaces& places,
                     LogSink& log) {
    if (code != ExitCode::Installed) return false;
    const std::string copy = ProgramCopyPath(places);
    std::uint32_t error = 0;
    switch (PutProgramCopy(services.files, places, error)) {
        case CopyResult::Written: log.WriteLine("program copy: " + ShownPath(copy)); break;
        case CopyResult::AlreadyThere: log.WriteLine("program copy: " + ShownPath(copy) + " (already there)"); break;
        case CopyResult::Failed:
            // An empty copy path is reported as a missing local application data folder, as there
            // is no path to show.
            log.WriteLine("program copy: not made at " + (copy.empty() ? std::string("(no local application data folder)") : ShownPath(copy)) +
                          ErrorNote(error, services.files.DescribeError(error)) + "; not registered");
            return false;
    }
    error = services.registry.WriteCurrentUserKey(kUninstallKeyPath,
                                                  EntryValues(found.picturesFolder, copy, places.today));
    // Any nonzero error means no entry; the copy made above stays where it is.
    if (error) {
        log.WriteLine(std::string("not registered: HKCU\\") + kUninstallKeyPath +
                      ErrorNote(error, services.files.DescribeError(error)));
        return false;
    }
    log.WriteLine(std::string("registered: HKCU\\") + kUninstallKeyPath);
    return true;
}
