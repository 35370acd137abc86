#include <gtest/gtest.h>

#include "core/ShortPath.h"

namespace {

// A field as wide as count characters.
std::function<bool(const std::u16string&)> FieldOf(std::size_t count) {
    return [count](const std::u16string& text) { return text.size() <= count; };
}

}  // namespace

TEST(ShortPath, AFolderWiderThanTheFieldKeepsTheRootAndTheEnd) {
    struct Case {
        std::u16string path;
        std::size_t field;
        std::u16string shown;
    };
    const Case cases[] = {
        {u"C:\\Games\\Pictures", 40, u""},                              // fits whole
        {u"C:\\Games\\Tolvaren\\Pictures", 16, u""},                   // "C:\...\Pictures" fits: the system's
        {u"C:\\Games\\AVeryLongFolderNameForPictures", 16, u"C:\\...orPictures"},
        {u"C:\\AVeryLongFolderNameForPictures\\Pics", 16, u""},       // the long one is not the last
        {u"\\\\server\\share\\AVeryLongFolderNameForPictures", 24, u"\\\\server\\share\\...ctures"},
        {u"\\\\?\\C:\\Games\\AVeryLongFolderNameForPictures", 16, u"\\\\?\\C:\\...ctures"},
        {u"\\\\?\\UNC\\server\\share\\Games\\AVeryLongFolderNameForPictures", 30,
         u"\\\\?\\UNC\\server\\share\\...ctures"},  // the share stays
        {u"C:\\Games\\Bilder\U0001F600\U0001F600", 9, u"C:\\...\U0001F600"},  // a pair stays whole
        {u"C:\\Games\\AVeryLongFolderNameForPictures", 4, u"C:\\..."},  // not even the root and "..."
        {u"cannot write C:\\Games\\AVeryLongFolderNameForPictures", 24, u""},  // no root at the start
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathWithBothEnds(c.path, FieldOf(c.field)), c.shown) << std::string(c.path.begin(), c.path.end());
    }
}
