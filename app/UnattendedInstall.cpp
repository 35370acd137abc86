#include "app/UnattendedInstall.h"

#include <exception>

#include "app/RunOutcome.h"
#include "app/StartSequence.h"
#include "install/InstallRun.h"

namespace {

// Takes the painter's place: shows nothing, counts and logs every file.
class LoggingInstallView : public InstallView {
public:
    LoggingInstallView(SetupStateRecord& state, Files& files, LogSink& log)
        : state_(state), files_(files), log_(log) {}

    void SelectStrip(int) override {}
    void PaintThumbnail(int) override {}
    void FileAttempted(const std::string& path, WriteOutcome outcome, std::uint32_t openError) override {
        const std::string reason = outcome == WriteOutcome::Skipped ? files_.DescribeError(openError) : "";
        CountFileAttempt(state_, outcome, path, reason, openError);
        log_.WriteLine(FileLine(path, outcome, openError, reason));
    }

private:
    SetupStateRecord& state_;
    Files& files_;
    LogSink& log_;
};

// The dialog's start and install command without its window.
void ProbeAndInstall(SetupStateRecord& state, Services& services, LogSink& log) {
    NoStartResources resources;
    state.normalLayout = RunStartProbe(state, services, resources);
    for (const std::string& line : FoundLines(state)) log.WriteLine(line);
    if (!state.normalLayout) return;
    LoggingInstallView view(state, services.files, log);
    InstallContext context{services.files, services.resources, view};
    InstallAllPictures(state, context);
    state.finished = true;
}

}  // namespace

ExitCode RunUnattendedInstall(SetupStateRecord& state, Services& services, LogSink& log) {
    log.WriteLine(LogHeaderLine());
    try {
        ProbeAndInstall(state, services, log);
    } catch (...) {  // logged, not shown: nobody is there to see a box
        NoteRunStopped(state, std::current_exception());
        log.WriteLine(StoppedLine(std::current_exception()));
    }
    const ExitCode code = ExitCodeOf(state);
    log.WriteLine(OutcomeLine(code, state));
    return code;
}
