#include "components/ObjectList.h"

#include <gtest/gtest.h>

namespace {

// Counts its live instances, so a test sees exactly which items a list destroyed.
struct Tracked {
    explicit Tracked(int v) : value(v) { ++alive; }
    ~Tracked() { --alive; }
    int value;
    static int alive;
};
int Tracked::alive = 0;

class ObjectListTest : public ::testing::Test {
protected:
    void SetUp() override { Tracked::alive = 0; }
    void TearDown() override { EXPECT_EQ(Tracked::alive, 0); }
};

} // namespace

TEST_F(ObjectListTest, OwningListFreesWhatItDropsAndNothingElse)
{
    {
        TObjectList<Tracked> list;
        EXPECT_TRUE(list.OwnValues());
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(list.Add(std::make_unique<Tracked>(i)), i);
        list.Delete(0);
        EXPECT_EQ(Tracked::alive, 4);
        Tracked* same = list[1];
        list.SetItem(1, same); // the item already stored there: nothing freed
        EXPECT_EQ(Tracked::alive, 4);
        list.SetItem(1, new Tracked(10));
        EXPECT_EQ(Tracked::alive, 4);
        EXPECT_EQ(list[1]->value, 10);
        list.SetCount(2);
        EXPECT_EQ(Tracked::alive, 2);
        Tracked outsider(99);
        EXPECT_EQ(list.Remove(&outsider), -1);
        EXPECT_EQ(list.Remove(list.Last()), 1);
        EXPECT_EQ(Tracked::alive, 2); // one listed, the outsider
        std::unique_ptr<Tracked> taken = list.Extract(0);
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(taken->value, 1);
    }
}

TEST_F(ObjectListTest, NonOwningListFreesNothing)
{
    std::vector<std::unique_ptr<Tracked>> storage;
    for (int i = 0; i < 4; ++i)
        storage.push_back(std::make_unique<Tracked>(i));
    {
        TObjectList<Tracked> list(false);
        for (auto& item : storage)
            list.Add(item.get());
        list.Delete(0);
        list.SetItem(0, storage[3].get());
        list.SetCount(2);
        list.Remove(storage[3].get());
        list.Clear();
        list.Add(storage[0].get());
        EXPECT_THROW(list.Add(std::make_unique<Tracked>(7)), EAssertionFailed);
    }
    EXPECT_EQ(Tracked::alive, 4);
}

TEST_F(ObjectListTest, IndexesAreCheckedAndTheListNeverGrowsWithNulls)
{
    TObjectList<Tracked> list;
    EXPECT_THROW(list.First(), EListError);
    list.Add(std::make_unique<Tracked>(1));
    EXPECT_THROW(list.GetItem(1), EListError);
    EXPECT_THROW(list.GetItem(-1), EListError);
    EXPECT_THROW(list.SetCount(3), EListError);
    EXPECT_EQ(list.Count(), 1);
    auto refused = std::make_unique<Tracked>(2);
    EXPECT_THROW(list.Insert(2, refused.get()), EListError);
    list.Insert(1, std::make_unique<Tracked>(3)); // inserting at Count appends
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Last()->value, 3);
}

TEST_F(ObjectListTest, OrderOperations)
{
    TObjectList<Tracked> list;
    for (int v : {5, 3, 9, 1, 3})
        list.Add(std::make_unique<Tracked>(v));
    list.Exchange(0, 4);
    list.Move(0, 2);
    list.Sort([](const Tracked* a, const Tracked* b) { return a->value - b->value; });
    std::vector<int> values;
    for (Tracked* t : list)
        values.push_back(t->value);
    EXPECT_EQ(values, (std::vector<int>{1, 3, 3, 5, 9}));
    EXPECT_EQ(list.IndexOf(list[3]), 3);
    TObjectList<Tracked> empty;
    empty.Sort([](const Tracked*, const Tracked*) { return 0; });
    EXPECT_EQ(empty.Count(), 0);
}
