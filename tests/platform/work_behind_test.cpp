#include "platform/work_behind.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Item {
  int id = 0;  // 0: never handed over
};

// Every item is worked on once, in the order handed over; an item comes
// back to be filled again only after the resting ones, never while it is
// still waiting or worked on.
TEST(WorkBehind, WorksOnEveryItemInOrderAndRestsThemBeforeTheyComeBack) {
  for (std::size_t resting : {0, 1, 5}) {
    SCOPED_TRACE(resting);
    std::vector<int> worked;
    std::vector<int> back;
    {
      platform::CWorkBehind<Item> behind([&worked](Item& item) { worked.push_back(item.id); }, resting);
      for (int id = 1; id <= 100; ++id) {
        Item item{id};
        behind.Hand(item);
        if (item.id != 0) back.push_back(id - item.id);
      }
      behind.Finish();
    }
    std::vector<int> expected(100);
    for (int i = 0; i < 100; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(worked, expected);
    // One waiting, one worked on, the resting: so many later hand-overs at least.
    for (int distance : back) EXPECT_GE(distance, static_cast<int>(resting) + 2);
    EXPECT_FALSE(back.empty());
  }
}

}  // namespace
