// The unit tests' entry point: GoogleTest's, with a guard that fails any test that changes the
// folder the tests were started from. A test that writes has a temporary folder of its own.
// With --check-start-folder-guard it checks the guard instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

// The guard's own check (--check-start-folder-guard, started in a scratch folder): tests that
// leave a file, or a folder, where they started must each fail, naming what they left.
struct LeftBehind {
    const char* test;
    const char* entry;
    void (*leave)(const char* entry);
};
const LeftBehind kLeftBehind[] = {
    {"LeavesAFile", "left-file.txt", [](const char* entry) { std::ofstream(entry) << "left"; }},
    {"LeavesAFolder", "left-folder", [](const char* entry) { std::filesystem::create_directory(entry); }},
};

class Leave : public testing::Test {
public:
    explicit Leave(const LeftBehind& row) : row_(row) {}
    void TestBody() override { row_.leave(row_.entry); }

private:
    const LeftBehind& row_;
};

int CheckTheGuard() {
    for (const LeftBehind& row : kLeftBehind) {
        std::filesystem::remove_all(row.entry);
        testing::RegisterTest("StartFolderGuardCheck", row.test, nullptr, nullptr, __FILE__, __LINE__,
                              [&row]() -> testing::Test* { return new Leave(row); });
    }
    GTEST_FLAG_SET(filter, "StartFolderGuardCheck.*");
    // Every one must fail, each for what it left: the failures are looked at one by one below.
    int missed = RUN_ALL_TESTS() == 0 ? 1 : 0;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (const LeftBehind& row : kLeftBehind) {
        std::string messages;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            for (int t = 0; t < all.GetTestSuite(s)->total_test_count(); ++t) {
                const testing::TestInfo& info = *all.GetTestSuite(s)->GetTestInfo(t);
                if (std::string(info.name()) != row.test) continue;
                for (int p = 0; p < info.result()->total_part_count(); ++p) {
                    messages += info.result()->GetTestPartResult(p).message();
                }
            }
        }
        std::filesystem::remove_all(row.entry);
        if (messages.find("changed the folder it was started from") == std::string::npos ||
            messages.find(std::string("+") + row.entry) == std::string::npos) {
            std::printf("the guard let %s pass: %s\n", row.test, messages.c_str());
            ++missed;
        }
    }
    if (missed == 0) std::printf("the guard failed each test that left something behind, as it must\n");
    return missed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StartFolderGuard(std::filesystem::current_path()));
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--check-start-folder-guard") return CheckTheGuard();
    }
    return RUN_ALL_TESTS();
}
