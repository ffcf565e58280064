/*
 * Checks joining and splitting of paths, the file and folder queries, and copying into fixed
 * arrays.
 */
#include "base/Paths.h"

#include <gtest/gtest.h>

namespace
{
TEST(Paths, BackslashesAreNeitherDoubledNorKept)
{
    EXPECT_EQ(JoinPath(L"C:\\a\\", L"\\b"), L"C:\\a\\b");
    EXPECT_EQ(JoinPath(L"C:\\a", L""), L"C:\\a\\");
    EXPECT_EQ(GetLastPathComponent(L"C:\\a\\b c\\"), L"b c");
    EXPECT_EQ(GetLastPathComponent(L"one"), L"one");
    EXPECT_EQ(GetLastPathComponent(L"\\"), L"");
}

TEST(Paths, FilesAndFoldersAreToldApart)
{
    EXPECT_TRUE(FolderExists(GetTemporaryFolder()));
    EXPECT_FALSE(FileExists(GetTemporaryFolder()));
    EXPECT_FALSE(FileExists(L"C:\\missing") || FolderExists(L"C:\\missing"));
}

TEST(Paths, FixedArraysAreAlwaysTerminatedAndCleared)
{
    wchar_t array[4] = {L'w', L'x', L'y', L'z'};
    // There is no terminator here, so the array's size has to end the text.
    EXPECT_EQ(TextIn(array), L"wxyz");
    EXPECT_FALSE(CopyText(array, L"abcd"));
    EXPECT_STREQ(array, L"abc");
    // The source lies inside the destination, so the copy must cope with overlap before it clears
    // the rest.
    EXPECT_TRUE(CopyText(array, TextIn(array).substr(2)));
    EXPECT_EQ(std::wstring(array, 4), std::wstring(L"c\0\0\0", 4));
}
} // namespace
