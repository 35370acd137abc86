#include "app/UnattendedInstall.h"

#include <exception>

#include "app/Registration.h"
#include "app/RunOutcome.h"
#include "install/InstallRun.h"

namespace {

// Takes the painter's place: shows nothing, counts and logs every file.
class LoggingInstallView : public InstallView {
public:
    LoggingInstallView(RunTally& tally, Files& files, LogSink& log)
        : tally_(tally), files_(files), log_(log) {}

    void SelectStrip(int) override {}
    void PaintThumbnail(int) override {}
    void FileAttempted(const std::string& path, WriteOutcome outcome, std::uint32_t openError) override {
        const std::string reason = outcome == WriteOutcome::Skipped ? files_.DescribeError(openError) : "";
        CountFileAttempt(tally_, outcome, path, reason, openError);
        log_.WriteLine(FileLine(path, outcome, openError, reason));
    }

private:
    RunTally& tally_;
    Files& files_;
    LogSink& log_;
};

// The dialog's install command without its window: what the start found, then the run into
// the tally.
void Install(SetupStateRecord& state, Services& services, LogSink& log) {
    for (const std::string& line : FoundLines(state.found, state.texts.languageIndex)) log.WriteLine(line);
    if (!state.run.normalLayout) return;
    LoggingInstallView view(state.run, services.files, log);
    InstallContext context{services.files, services.resources, view};
    InstallAllPictures(state.found, state.run, context);
    state.run.finished = true;
}

}  // namespace

ExitCode RunUnattendedInstall(SetupStateRecord& state, Services& services, LogSink& log,
                              const ProgramPlaces* places) {
    log.WriteLine(LogHeaderLine());
    try {
        Install(state, services, log);
    } catch (...) {  // logged, not shown: nobody is there to see a box
        NoteRunStopped(state.run, std::current_exception());
        log.WriteLine(StoppedLine(std::current_exception()));
    }
    const ExitCode code = ExitCodeOf(state.run);
    if (places) RegisterInstall(code, state.found, services, *places, log);
    log.WriteLine(OutcomeLine(code, state.run));
    return code;
}
