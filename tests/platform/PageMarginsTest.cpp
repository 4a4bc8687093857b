#include "platform/PageMargins.h"

#include <gtest/gtest.h>

namespace {

TEST(PageMargins, AMarginIsNeverBelowItsMinimum)
{
    struct Case {
        int minimum, margin, expectMargin, expectMinimum;
        bool minimumLast;
    };
    for (const Case& c : {Case{100, 50, 100, 100, false}, Case{100, 250, 250, 100, false},
                          Case{200, 100, 200, 200, true}, Case{200, 300, 300, 200, true}}) {
        PageMargins m;
        if (c.minimumLast) {
            m.SetMargin(PageMargins::Left, c.margin);
            m.SetMinimum(PageMargins::Left, c.minimum);
        } else {
            m.SetMinimum(PageMargins::Left, c.minimum);
            m.SetMargin(PageMargins::Left, c.margin);
        }
        EXPECT_EQ(m.Margin(PageMargins::Left), c.expectMargin) << c.minimum << " " << c.margin;
        EXPECT_EQ(m.Minimum(PageMargins::Left), c.expectMinimum);
        EXPECT_EQ(m.Margin(PageMargins::Top), 0);
    }
}

} // namespace
