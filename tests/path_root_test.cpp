#include <gtest/gtest.h>

#include "core/PathRoot.h"
#include "core/Utf8.h"

// Each path read as UTF-8 and as UTF-16 gives the same root: the free-space figure and the path
// field read their roots from the one parser in the two encodings.
TEST(RootOf, ReadsTheRootAsTheSystemDoesInBothEncodings) {
    struct Case {
        const char* path;
        RootForm form;
        std::size_t length;
        std::size_t letter;
    };
    const Case cases[] = {
        {"C:\\Games\\Pictures", RootForm::Drive, 3, 0},
        {"d:/games", RootForm::Drive, 3, 0},
        {"C:", RootForm::Drive, 2, 0},
        {"\\\\?\\C:\\Games", RootForm::Drive, 7, 4},
        {"\\\\.\\C:\\Games", RootForm::Drive, 7, 4},
        {"\\\\?\\C:", RootForm::Drive, 6, 4},
        {"\\\\server\\share\\Pics", RootForm::Share, 15, 0},
        {"\\\\server\\share", RootForm::Share, 14, 0},
        {"//server/share/Pics", RootForm::Share, 15, 0},
        {"\\\\?\\UNC\\server\\share\\Pics", RootForm::Share, 21, 0},
        {"\\\\?\\unc\\server\\share", RootForm::Share, 20, 0},
        {"\\\\?\\Unc\\server\\share", RootForm::Share, 20, 0},
        {"\\\\?\\UNC/server/share", RootForm::Volume, 8, 0},  // the word wants its backslash
        {"\\\\?\\Volume{4c1b02c1-d990-11dc-99ae-806e6f6e6963}\\Pics", RootForm::Volume, 49, 0},
        // A share needs both its names, a volume its one, none of them empty.
        {"\\\\server", RootForm::None, 0, 0},
        {"\\\\server\\", RootForm::None, 0, 0},
        {"\\\\server\\\\share", RootForm::None, 0, 0},
        {"\\\\\\share", RootForm::None, 0, 0},
        {"\\\\?\\UNC\\server\\", RootForm::None, 0, 0},
        {"\\\\?\\", RootForm::None, 0, 0},
        // No root: relative paths, no letter before the colon, a drive further in.
        {"Games\\Pictures", RootForm::None, 0, 0},
        {"\\Games", RootForm::None, 0, 0},
        {"1:\\Games", RootForm::None, 0, 0},
        {"\xC3\x84:\\Games", RootForm::None, 0, 0},
        {"cannot write C:\\Games", RootForm::None, 0, 0},
        {"", RootForm::None, 0, 0},
    };
    for (const Case& c : cases) {
        for (const PathRoot root : {RootOf(std::string_view(c.path)), RootOf(std::u16string_view(Utf8ToUtf16(c.path)))}) {
            EXPECT_EQ(root.form, c.form) << c.path;
            EXPECT_EQ(root.length, c.length) << c.path;
            EXPECT_EQ(root.letter, c.letter) << c.path;
        }
    }
}
