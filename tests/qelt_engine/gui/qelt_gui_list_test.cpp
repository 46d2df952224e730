// Lists: stepping through the captions with the arrows, wrapping both ways, the change callback,
// and lists with one caption or none.
#include "qelt_engine/gui/qelt_gui_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/qelt_engine/gui/gui_controls_support.h"

namespace qelt_engine {
namespace {

// A list on (200, 200) with its arrows 50 px to either side.
const char* const kData = R"(
local function list(name, captions, extra)
  local l = {type = 2, name = name, node_data = at(200, 200),
             button_left = {"arrow", at(-50, 0)}, button_right = {"arrow", at(50, 0)},
             text = {"ctl_text", at(0, 3)}, caption = captions}
  for k, v in pairs(extra or {}) do l[k] = v end
  GUI[name] = l
end
list("three", {"a", "b", "c"}, {background = {"ctl_pic", at(0, 1)}})
list("one", {"d"})
list("none", nil, {background = "not a pair"})
list("empty", {})
)";

class GuiListTest : public qelt_test::GuiControlsTest {
 protected:
  void SetUp() override { StartControls(kData); }

  // The callback is set after the load, and only if there is a list, so a failed load comes back
  // empty for the test's own ASSERT_TRUE to report. The indices of all lists loaded in a test go
  // into the one calls_.
  Gui::ListHandle LoadList(const std::string& name) {
    Gui::ListHandle list = Load<Gui::List>(name);
    if (list) list->SetCallback([this](Gui::List&, int i) { calls_.push_back(i); });
    return list;
  }
  // The caption shown after each click on the arrow at x.
  std::vector<std::wstring> ClickArrow(Gui::List& list, float x, int clicks) {
    std::vector<std::wstring> shown;
    for (int i = 0; i < clicks; ++i) {
      // The place is in world coordinates. The list is at x = 200 with its arrows 50 to either
      // side, so tests pass 150 for the left arrow and 250 for the right one.
      Click(list, x, 200);
      shown.push_back(list.GetTextNode()->GetText());
    }
    return shown;
  }

  std::vector<int> calls_;
};

using Texts = std::vector<std::wstring>;

TEST_F(GuiListTest, TheArrowsStepThroughTheCaptionsAndWrapBothWays) {
  const Gui::ListHandle list = LoadList("three");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetTextNode()->GetText(), L"a");
  EXPECT_EQ(list->GetIndex(), 0);
  EXPECT_TRUE(calls_.empty()) << "not called at construction";

  // From index 0 the steps go to 1, 2, 0 and 1: the third click wraps from the last caption to the
  // first.
  EXPECT_EQ(ClickArrow(*list, 250, 4), (Texts{L"b", L"c", L"a", L"b"}));
  EXPECT_EQ(calls_, (std::vector<int>{1, 2, 0, 1}));
  list->SetIndex(0);
  // Clearing after SetIndex leaves only the clicks in calls_. Going left from 0 wraps at once to
  // 2, then goes to 1 and 0.
  calls_.clear();
  EXPECT_EQ(ClickArrow(*list, 150, 3), (Texts{L"c", L"b", L"a"}));
  EXPECT_EQ(calls_, (std::vector<int>{2, 1, 0}));

  // Any index is taken modulo the count, also a negative one.
  list->SetIndex(-1);
  // In C++ -1 % 3 is -1, so a plain remainder would not do as an index; the result has to be
  // brought back into 0 to 2. For 7 the remainder 1 is already right.
  EXPECT_EQ(list->GetIndex(), 2);
  list->SetIndex(7);
  EXPECT_EQ(list->GetIndex(), 1);
  EXPECT_EQ(list->GetTextNode()->GetText(), L"b");
}

TEST_F(GuiListTest, ChildrenZAndPlacesComeFromTheEntry) {
  const Gui::ListHandle list = LoadList("three");
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->GetBackground());
  ASSERT_EQ(list->GetChildCount(), 4);
  EXPECT_EQ(list->GetChild(0), list->GetBackground());
  EXPECT_EQ(list->GetChild(1), list->GetTextNode());
  EXPECT_EQ(list->GetChild(2), list->GetLeftButton());
  EXPECT_EQ(list->GetChild(3), list->GetRightButton());
  // The z values put the background behind the text and the arrows in front of it. The positions
  // further down are relative to the list, so the left arrow is at (-50, 0) and not at (150, 200).
  EXPECT_FLOAT_EQ(list->GetBackground()->GetZ(), -0.1f);
  EXPECT_FLOAT_EQ(list->GetTextNode()->GetZ(), 0.0f);
  EXPECT_FLOAT_EQ(list->GetLeftButton()->GetZ(), 0.1f);
  EXPECT_FLOAT_EQ(list->GetRightButton()->GetZ(), 0.1f);
  EXPECT_EQ(list->GetBackground()->GetPosition(), hgeVector(0, 1));
  EXPECT_EQ(list->GetTextNode()->GetPosition(), hgeVector(0, 3));
  EXPECT_EQ(list->GetLeftButton()->GetPosition(), hgeVector(-50, 0));
  EXPECT_EQ(list->GetRightButton()->GetPosition(), hgeVector(50, 0));

  // A background that is not a pair is no background.
  const Gui::ListHandle none = LoadList("none");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->GetBackground());
  // The child for the background is left out, not replaced by an empty one, so the text and the
  // arrows move up one index. Code should use the getters and not fixed child numbers.
  EXPECT_EQ(none->GetChildCount(), 3);
}

TEST_F(GuiListTest, OneCaptionStaysAndNoCaptionsLeaveTheArrowsWithNothingToDo) {
  const Gui::ListHandle one = LoadList("one");
  ASSERT_TRUE(one);
  EXPECT_EQ(ClickArrow(*one, 250, 2), (Texts{L"d", L"d"}));
  EXPECT_EQ(ClickArrow(*one, 150, 1), (Texts{L"d"}));
  // With one caption each step wraps from 0 to 0. The callback still reports it, so a caller must
  // not take a call to mean that the index changed.
  EXPECT_EQ(calls_, (std::vector<int>{0, 0, 0})) << "called on each click";

  for (const char* name : {"none", "empty"}) {
    SCOPED_TRACE(name);
    // The calls of the lists before are still in the shared vector, and the check at the end of
    // the loop needs it empty.
    calls_.clear();
    const Gui::ListHandle list = LoadList(name);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->GetCaptions().empty());
    EXPECT_EQ(ClickArrow(*list, 250, 1), (Texts{L"described"}));
    EXPECT_EQ(ClickArrow(*list, 150, 1), (Texts{L"described"}));
    // A count of zero must be caught before the modulo, as an integer remainder by zero is
    // undefined in C++. The index stays 0, the text node keeps its "described", and no callback
    // runs.
    list->SetIndex(3);
    EXPECT_EQ(list->GetIndex(), 0);
    EXPECT_TRUE(calls_.empty());
  }
}

TEST_F(GuiListTest, AnArrowThatOutlivesItsListNoLongerStepsIt) {
  Gui::ListHandle list = LoadList("three");
  ASSERT_TRUE(list);
  const Gui::ButtonHandle right = list->GetRightButton();
  // The list goes away while the handle above keeps its right arrow alive. A later click on that
  // arrow must not reach into the destroyed list.
  list.reset();
  // Without its parent the arrow's own position (50, 0) becomes its world position, so the click
  // goes there and not to (250, 200).
  right->UpdateWorld(true);
  std::vector<std::string> clicks;
  right->SetPressCallback([&clicks](Gui::Button&) { clicks.push_back("press"); });
  Click(*right, 50, 0);
  EXPECT_EQ(clicks, std::vector<std::string>{"press"}) << "the arrow itself still works";
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace qelt_engine
