/*
 * Stands between a run and its real services: the caller is given TimedServices::services, and
 * each call goes on to the wrapped object. A Scope on the stack brackets the call and adds the
 * elapsed counter ticks to its stage in one shared StageClock. Keys and files that the registry
 * and file wrappers hand out are wrapped in turn, so later reads, writes and closes are counted
 * too. Ticks become microseconds only in the clock's destructor, which prints them, so the clock
 * has to outlive the wrappers that refer to it.
 */
#pragma once
// Built only with SETUP_STAGE_TIMES (bench/stage_split.sh): the seams wrapped so that the time
// spent in each is summed, and the sums printed on standard error when the run ends, for the
// benchmark's split of a run. The product's build has none of it.
#include "win32/Win32.h"

#include <cstdio>
#include <memory>

#include "app/InstallLog.h"
#include "core/Services.h"

class StageClock {
public:
    // kStages comes last because it is the number of stages and sizes spent_. A new stage goes
    // before it and also needs its own place in the printed line.
    enum Stage { kRegistry, kFiles, kDisk, kResources, kLog, kStages };

    StageClock() { QueryPerformanceCounter(&start_); }
    StageClock(const StageClock&) = delete;
    StageClock& operator=(const StageClock&) = delete;
    // main is the clock's whole life, not what the stages leave over. With a life of 9000
    // microseconds, 2000 in registry and 5000 in files, it prints main=9000, and the 2000 spent
    // elsewhere are found by subtracting.
    ~StageClock() {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        char line[256];
        // snprintf returns the length the whole text needs, even if it had to cut it, so length is
        // the right byte count only while the line fits the buffer. The fixed text takes 52
        // characters, which leaves about 200 for the six numbers.
        const int length = std::snprintf(line, sizeof line, "stages main=%.0f registry=%.0f files=%.0f disk=%.0f resources=%.0f log=%.0f\n",
                                         Microseconds(now.QuadPart - start_.QuadPart), Microseconds(spent_[kRegistry]),
                                         Microseconds(spent_[kFiles]), Microseconds(spent_[kDisk]),
                                         Microseconds(spent_[kResources]), Microseconds(spent_[kLog]));
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, static_cast<DWORD>(length), &written, nullptr);
    }

    // Adds the time of its own life to a stage.
    class Scope {
    public:
        // A Scope needs a name where it is used: an unnamed temporary would end at once and count
        // next to nothing. As a local it ends after the return expression is evaluated, or when
        // the call throws, so the whole call is counted either way.
        Scope(StageClock& clock, Stage stage) : clock_(clock), stage_(stage) { QueryPerformanceCounter(&begun_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            LARGE_INTEGER now;
            QueryPerformanceCounter(&now);
            // Each Scope adds its full span, so a timed call made inside another is counted in
            // both. The addition takes no lock: Scopes on one clock must not end on two threads at
            // once.
            clock_.spent_[stage_] += now.QuadPart - begun_.QuadPart;
        }

    private:
        StageClock& clock_;
        Stage stage_;
        LARGE_INTEGER begun_;
    };

private:
    // The counter's frequency is in ticks per second: at 10,000,000, a span of 25,000 ticks gives
    // 25,000 * 1e6 / 10,000,000 = 2500 microseconds. Working in double keeps the multiplication
    // from overflowing a LONGLONG.
    static double Microseconds(LONGLONG ticks) {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(ticks) * 1e6 / static_cast<double>(frequency.QuadPart);
    }

    LARGE_INTEGER start_;
    // Kept in raw ticks, starting from zero, so that short calls are summed without rounding.
    LONGLONG spent_[kStages] = {};
};

class TimedKey : public RegistryKey {
public:
    TimedKey(std::unique_ptr<RegistryKey> inner, StageClock& clock) : inner_(std::move(inner)), clock_(clock) {}
    // The key is released by hand while the Scope is alive. Left to the member's own destruction,
    // it would go after the body had ended, and the time to close it would be missed.
    ~TimedKey() override {
        StageClock::Scope scope(clock_, StageClock::kRegistry);
        inner_.reset();
    }
    bool QueryValue(const char* valueName, std::size_t maxBytes, RegistryValue& out) override {
        StageClock::Scope scope(clock_, StageClock::kRegistry);
        return inner_->QueryValue(valueName, maxBytes, out);
    }
    ListedSubkey EnumSubkey(std::uint32_t index, std::size_t nameBufferSize, std::string& name) override {
        StageClock::Scope scope(clock_, StageClock::kRegistry);
        return inner_->EnumSubkey(index, nameBufferSize, name);
    }
    bool QueryDefaultValueSize(const char* subkeyName) override {
        StageClock::Scope scope(clock_, StageClock::kRegistry);
        return inner_->QueryDefaultValueSize(subkeyName);
    }

private:
    std::unique_ptr<RegistryKey> inner_;
    StageClock& clock_;
};

class TimedRegistry : public Registry {
public:
    TimedRegistry(Registry& inner, StageClock& clock) : inner_(inner), clock_(clock) {}
    std::unique_ptr<RegistryKey> OpenCurrentUserKey(const char* path) override {
        StageClock::Scope scope(clock_, StageClock::kRegistry);
        std::unique_ptr<RegistryKey> key = inner_.OpenCurrentUserKey(path);
        // A key that could not be opened goes back as null, unwrapped: callers test for null, and
        // a TimedKey around nothing would look like an open key and fail at its first query.
        if (!key) return key;
        return std::make_unique<TimedKey>(std::move(key), clock_);
    }
    std::uint32_t WriteCurrentUserKey(const char* path, const std::vector<RegistryItem>& items) override {
        StageClock::Scope scope(clock_, StageClock::kRegistry);
        return inner_.WriteCurrentUserKey(path, items);
    }
    std::uint32_t DeleteCurrentUserKey(const char* path) override {
        StageClock::Scope scope(clock_, StageClock::kRegistry);
        return inner_.DeleteCurrentUserKey(path);
    }

private:
    Registry& inner_;
    StageClock& clock_;
};

class TimedWritableFile : public WritableFile {
public:
    TimedWritableFile(std::unique_ptr<WritableFile> inner, StageClock& clock) : inner_(std::move(inner)), clock_(clock) {}
    // Close and destruction are counted separately: Close leaves inner_ in place, and whatever the
    // inner file still does as it goes is added here.
    ~TimedWritableFile() override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        inner_.reset();
    }
    std::uint32_t Write(const void* data, std::size_t count) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_->Write(data, count);
    }
    std::uint32_t Close() override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_->Close();
    }

private:
    std::unique_ptr<WritableFile> inner_;
    StageClock& clock_;
};

class TimedReadableFile : public ReadableFile {
public:
    TimedReadableFile(std::unique_ptr<ReadableFile> inner, StageClock& clock) : inner_(std::move(inner)), clock_(clock) {}
    ~TimedReadableFile() override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        inner_.reset();
    }
    std::uint32_t Read(void* bytes, std::size_t count, std::size_t& got) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_->Read(bytes, count, got);
    }

private:
    std::unique_ptr<ReadableFile> inner_;
    StageClock& clock_;
};

class TimedFiles : public Files {
public:
    TimedFiles(Files& inner, StageClock& clock) : inner_(inner), clock_(clock) {}
    bool ReadHead(const char* path, std::size_t count, std::string& out) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_.ReadHead(path, count, out);
    }
    std::unique_ptr<ReadableFile> OpenForRead(const char* path) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        std::unique_ptr<ReadableFile> file = inner_.OpenForRead(path);
        if (!file) return file;
        return std::make_unique<TimedReadableFile>(std::move(file), clock_);
    }
    OpenedFile CreateNewForWrite(const char* path) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        OpenedFile opened = inner_.CreateNewForWrite(path);
        // Only the file is exchanged for its timed wrapper; the rest of the result reaches the
        // caller as the inner call gave it. Without a file there is nothing to wrap.
        if (opened.file) opened.file = std::make_unique<TimedWritableFile>(std::move(opened.file), clock_);
        return opened;
    }
    std::uint32_t PutInPlace(const char* from, const char* to) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_.PutInPlace(from, to);
    }
    bool Remove(const char* path) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_.Remove(path);
    }
    std::string NewNameTag() override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_.NewNameTag();
    }
    // Whatever meanwhile does during the inner call is counted as files time, and if it uses
    // another timed service, in that stage as well. The stages can therefore add up to more than
    // main.
    HeldFolder HoldFolder(const char* folder, const std::function<void()>& meanwhile) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_.HoldFolder(folder, meanwhile);
    }
    // The time isLeftover takes to judge names during the inner call is part of the files stage
    // too.
    void RemoveLeftovers(const char* folder, const char* prefix, const std::function<bool(const std::string&)>& isLeftover) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        inner_.RemoveLeftovers(folder, prefix, isLeftover);
    }
    bool Exists(const char* path) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_.Exists(path);
    }
    std::uint32_t MakeFolder(const char* path) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_.MakeFolder(path);
    }
    bool RemoveEmptyFolder(const char* path) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_.RemoveEmptyFolder(path);
    }
    std::string DescribeError(std::uint32_t error) override {
        StageClock::Scope scope(clock_, StageClock::kFiles);
        return inner_.DescribeError(error);
    }

private:
    Files& inner_;
    StageClock& clock_;
};

class TimedDisk : public Disk {
public:
    TimedDisk(Disk& inner, StageClock& clock) : inner_(inner), clock_(clock) {}
    unsigned DriveType(const char* root) override {
        StageClock::Scope scope(clock_, StageClock::kDisk);
        return inner_.DriveType(root);
    }
    std::uint32_t LogicalDrives() override {
        StageClock::Scope scope(clock_, StageClock::kDisk);
        return inner_.LogicalDrives();
    }
    std::optional<std::uint64_t> FreeBytes(const char* root) override {
        StageClock::Scope scope(clock_, StageClock::kDisk);
        return inner_.FreeBytes(root);
    }

private:
    Disk& inner_;
    StageClock& clock_;
};

class TimedResources : public Resources {
public:
    TimedResources(Resources& inner, StageClock& clock) : inner_(inner), clock_(clock) {}
    // The view is passed on uncopied, so it lasts only as long as the inner object's view does.
    // Where that is mapped memory, the cost of first touching its pages falls on the caller,
    // outside this stage.
    ByteView Bitmap(int number) override {
        StageClock::Scope scope(clock_, StageClock::kResources);
        return inner_.Bitmap(number);
    }
    std::string String(int number) override {
        StageClock::Scope scope(clock_, StageClock::kResources);
        return inner_.String(number);
    }

private:
    Resources& inner_;
    StageClock& clock_;
};

// Not a member of TimedServices: whoever wraps a log passes it that object's clock, and must let
// the wrapper go before the clock does.
class TimedLog : public LogSink {
public:
    TimedLog(LogSink& inner, StageClock& clock) : inner_(inner), clock_(clock) {}
    void WriteLine(const std::string& utf8) override {
        StageClock::Scope scope(clock_, StageClock::kLog);
        inner_.WriteLine(utf8);
    }

private:
    LogSink& inner_;
    StageClock& clock_;
};

// Every seam of a run, timed; the split printed when it goes, after everything it lent.
struct TimedServices {
    TimedServices(Services& inner) : registry(inner.registry, clock), files(inner.files, clock),
                                     disk(inner.disk, clock), resources(inner.resources, clock) {}
    // Declared first, so it is built before the wrappers that take a reference to it and destroyed
    // after them. It cannot be copied, which also keeps TimedServices from being copied with
    // references into another object.
    StageClock clock;
    TimedRegistry registry;
    TimedFiles files;
    TimedDisk disk;
    TimedResources resources;
    // Declared last because it is made from the four wrappers above. Keys and files obtained
    // through it must be gone before this object is, since their destructors still add to the
    // clock.
    Services services{registry, files, disk, resources};
};
