#include <gtest/gtest.h>

#include "core/SetupState.h"

TEST(SetupStateRecord, StartsWithTheInitialValues) {
    SetupStateRecord state;
    EXPECT_TRUE(state.normalLayout && state.picturesFolderFound && state.exeFound && state.gameFolderFound);
    EXPECT_EQ(state.spaceText, "11111");
    EXPECT_STREQ(state.exeName, "\\Tamo.exe");
    EXPECT_EQ(state.languageIndex, 0);
    EXPECT_EQ(state.originX, 5);
    EXPECT_EQ(state.barLeft, 291);
    EXPECT_EQ(state.barTop, 280);
    EXPECT_EQ(state.barLength, 310);
}
