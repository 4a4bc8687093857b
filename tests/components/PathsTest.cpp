#include "components/files/Paths.h"

#include <gtest/gtest.h>

TEST(Paths, FolderPartsKeepOneTrailingSeparator)
{
    EXPECT_EQ(IncludeBackslash("/a/b"), "/a/b/");
    EXPECT_EQ(IncludeBackslash("/a/b/"), "/a/b/");
    EXPECT_EQ(IncludeBackslash(""), "");
    EXPECT_EQ(ExtractPathWithBackslash("/a/b.kn10d"), "/a/");
    EXPECT_EQ(ExtractPathWithBackslash("/b.kn10d"), "/");
    EXPECT_EQ(ExtractPathWithBackslash("sub/b.kn10d"), "sub/");
    // A bare name lies in the current folder, never in the root.
    EXPECT_EQ(ExtractPathWithBackslash("b.kn10d"), "");
}
