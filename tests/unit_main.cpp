// The unit tests' entry point: GoogleTest's, with a guard that fails any test that changes the
// folder the tests were started from. A test that writes has a temporary folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace {

// What the folder holds at its top: each entry's name with its kind, size and time.
using Entries = std::map<std::string, std::string>;

Entries Snapshot(const std::filesystem::path& folder) {
    Entries entries;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string state = entry.is_directory(error) ? "folder" : "file";
        if (entry.is_regular_file(error)) {
            state += " " + std::to_string(entry.file_size(error)) + " " +
                     std::to_string(entry.last_write_time(error).time_since_epoch().count());
        }
        entries[entry.path().filename().string()] = state;
    }
    return entries;
}

// "+name" for what came, "-name" for what went, "~name" for what changed; the first few only.
std::string Changes(const Entries& before, const Entries& after) {
    std::string changes;
    int shown = 0;
    int count = 0;
    auto note = [&](char sign, const std::string& name) {
        if (++count <= 5) changes += std::string(shown++ ? ", " : "") + sign + name;
    };
    for (const auto& [name, state] : after) {
        const auto was = before.find(name);
        if (was == before.end()) note('+', name);
        else if (was->second != state) note('~', name);
    }
    for (const auto& [name, state] : before) {
        if (!after.count(name)) note('-', name);
    }
    if (count > 5) changes += " and " + std::to_string(count - 5) + " more";
    return changes;
}

class StartFolderGuard : public testing::EmptyTestEventListener {
public:
    explicit StartFolderGuard(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void OnTestStart(const testing::TestInfo&) override { before_ = Snapshot(folder_); }

    // Called while the test's result is still open, and before the printer reports it.
    void OnTestEnd(const testing::TestInfo&) override {
        const Entries after = Snapshot(folder_);
        if (after != before_) {
            ADD_FAILURE() << "the test changed the folder it was started from, " << folder_.string() << ": "
                          << Changes(before_, after);
        }
    }

private:
    std::filesystem::path folder_;
    Entries before_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StartFolderGuard(std::filesystem::current_path()));
    return RUN_ALL_TESTS();
}
