/*
 * Runs one table row as a test: lays out its world, calls its scenario and turns a CaseEnd into an
 * ordinary failure.
 */
#include "tests/wine/e2e/lib/SuiteRow.h"

#include "tests/wine/e2e/lib/SetupRun.h"

void PrintTo(const SuiteRow& row, std::ostream* out) {
    *out << GroupTag(GroupOfWorld(row.world)) << " " << row.world << " | " << row.arguments;
}

int DpiOf(const SuiteRow& row) { return GroupOfWorld(row.world).dpi; }

std::string RowName(const ::testing::TestParamInfo<SuiteRow>& info) {
    std::string name = info.param.name;
    // GoogleTest takes only letters, digits and underscores in parameter names.
    for (char& c : name) if (c == '-') c = '_';
    return name;
}

void SuiteCase::RunRow() {
    const SuiteRow& row = GetParam();
    ASSERT_EQ(GroupOfWorld(row.world), CurrentGroup()) << "the case runs in another group than this run's";
    const GameWorld world = BuildWorld(row.world);
    // Faults are all reported before a skip is considered, and a world with faults never reaches
    // the scenario.
    for (const std::string& fault : world.faults) ADD_FAILURE() << fault;
    if (!world.skip.empty()) GTEST_SKIP() << world.skip;
    ASSERT_TRUE(world.faults.empty());
    try {
        row.scenario(row, world, evidence, Words(row.arguments));
    } catch (const CaseEnd& end) {
        ADD_FAILURE() << end.what();
    }
    // Comes after the handler, so a case cut short is checked too.
    if (world.planted) {
        for (const std::string& name : world.planted->Loaded()) ADD_FAILURE() << "the planted " << name << " was loaded";
    }
}
