#include "model/HeapBox.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct Record {
    int a = 0;
    long double b = 0;
    bool operator==(const Record&) const = default;
};

using Box = OnDemandHeapBox<Record>;

TEST(OnDemandHeapBox, UntouchedBoxesReadAsValueInitialisedAndCompareByValue)
{
    const Box untouched;
    EXPECT_EQ(*untouched, Record{});
    EXPECT_EQ(untouched->b, 0);

    Box written;
    written->a = 0; // made, but still holds what an untouched box reads
    EXPECT_TRUE(written == untouched);
    written->a = 3;
    EXPECT_FALSE(written == untouched);
    EXPECT_EQ(std::as_const(written)->a, 3);
    EXPECT_EQ(untouched->a, 0); // the shared untouched value is never written through
}

// Each case: whether the source and the target have been written before the target is assigned or copied.
TEST(OnDemandHeapBox, CopiesAreDeepAndAssignmentKeepsTheTargetsReferences)
{
    for (const bool sourceWritten : {false, true}) {
        for (const bool targetWritten : {false, true}) {
            SCOPED_TRACE(testing::Message() << "source written " << sourceWritten << ", target written "
                                            << targetWritten);
            Box source;
            if (sourceWritten)
                source->a = 5;
            Box target;
            if (targetWritten)
                target->a = 7;
            const Record* held = targetWritten ? &*target : nullptr;

            target = source;
            EXPECT_EQ(target->a, sourceWritten ? 5 : 0);
            if (held) {
                EXPECT_EQ(&*target, held);
            }
            target->a = 11;
            EXPECT_EQ(source->a, sourceWritten ? 5 : 0);

            Box copy(source);
            EXPECT_TRUE(copy == source);
            copy->b = 2.5L;
            EXPECT_EQ(source->b, 0);
        }
    }
}

} // namespace
