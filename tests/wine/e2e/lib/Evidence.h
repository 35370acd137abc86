#pragma once
// What a case saw, kept in memory and written to its own folder only when the case fails:
// captures as BMP, dumps and reports as text, then the whole screen and the dialog on top.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wine/e2e/lib/Image.h"

class Evidence {
public:
    void Keep(const std::string& name, const Image& image);
    void Keep(const std::string& name, const std::string& text);
    // The folder E2E_OUTPUT\<case> with everything kept and what the screen shows now.
    void Write(const std::string& caseName) const;
    void Clear();

private:
    std::vector<std::pair<std::string, Image>> images_;
    std::vector<std::pair<std::string, std::string>> texts_;
};

// The base of every case: its evidence is written when it failed, named by its test name.
template <typename Base = ::testing::Test>
class CaseWithEvidence : public Base {
protected:
    void TearDown() override {
        if (::testing::Test::HasFailure()) evidence.Write(CurrentCaseName());
    }
    static std::string CurrentCaseName() {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name) if (c == '/' || c == '\\' || c == ':') c = '_';
        return name;
    }
    Evidence evidence;
};
