#pragma once
// A row of a table of dialog cases and the case that runs it: the row's machine is laid out
// (GameWorld.h) in the row's group, then its scenario drives the program with its arguments.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wine/e2e/lib/Evidence.h"
#include "tests/wine/e2e/lib/GameWorld.h"

struct SuiteRow;
using Scenario = void (*)(const SuiteRow&, const GameWorld&, Evidence&, const std::vector<std::string>&);

struct SuiteRow {
    const char* name;
    const char* world;  // GameWorld.h's words
    Scenario scenario;
    const char* arguments;  // the scenario's, as words
};

// The row's group tag first, so that the driver runs it in its group.
void PrintTo(const SuiteRow& row, std::ostream* out);
int DpiOf(const SuiteRow& row);
// The row's name as a test name ('-' as '_').
std::string RowName(const ::testing::TestParamInfo<SuiteRow>& info);

// A table's case: TEST_P(Table, Case) { RunRow(); }.
class SuiteCase : public CaseWithEvidence<::testing::TestWithParam<SuiteRow>> {
protected:
    void RunRow();
};
