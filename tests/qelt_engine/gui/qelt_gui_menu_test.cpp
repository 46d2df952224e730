// Menus and text elements: items loaded by their GUI names and found by their element names, the
// order in which a menu processes them, and a text element's caption.
#include "qelt_engine/gui/qelt_gui_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_text.h"
#include "tests/qelt_engine/gui/gui_controls_support.h"

namespace qelt_engine {
namespace {

// Two buttons share the name "same" and the place (100, 100); the menu also names a missing
// element and a text element.
const char* const kData = R"(
GUI.first = {type = 1, name = "same", width = 20, height = 20, node_data = at(100, 100)}
GUI.second = {type = 1, name = "same", width = 20, height = 20, node_data = at(100, 100)}
GUI.label = {type = 7, name = "label", text_node = "ctl_text", text = "abc", width = 40,
             height = 20, cover_sound = "s_cover", node_data = at(100, 100)}
GUI.plain_label = {type = 7, text_node = "ctl_text", node_data = at(0, 0)}
GUI.m = {type = 6, name = "m", node_data = at(0, 0),
         children = {{type = 0, id = "own", node_data = at(0, 0)}},
         "first", "nowhere", "second", "label"}
GUI.bare_menu = {type = 6, node_data = at(0, 0)}
GUI.loop = {type = 6, node_data = at(0, 0), "loop"}
)";

// Loads the entries above through the shared controls fixture, whose Load, Click and log counting
// the tests use.
class GuiMenuTest : public qelt_test::GuiControlsTest {
 protected:
  void SetUp() override { StartControls(kData); }
};

TEST_F(GuiMenuTest, ItemsAreChildrenInArrayOrderAndTheLaterOfTwoNamesWins) {
  const Gui::MenuHandle menu = Load<Gui::Menu>("m");
  ASSERT_TRUE(menu);
  EXPECT_EQ(CountLogLines("gui element [nowhere] not found"), 1);
  const std::vector<Gui::ElementHandle>& items = menu->GetItems();
  // The menu names four items, but "nowhere" has no entry. It is logged once and skipped without
  // leaving a gap, so "second" is items[1] and "label" is items[2].
  ASSERT_EQ(items.size(), 3u) << "the item that does not load is left out";
  ASSERT_EQ(menu->GetChildCount(), 4);
  EXPECT_EQ(menu->GetChild(0)->GetId(), "own");
  // The child from the entry's own children list comes first, so item i is child i + 1. Items and
  // children are the same objects, not copies.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->GetChild(i + 1), items[static_cast<size_t>(i)]);

  // Both buttons are called "same", and the lookup gives only the later one. The first can still
  // be reached through GetItems or as a child.
  EXPECT_EQ(menu->GetItem("same"), items[1]);
  EXPECT_NE(menu->GetItem("same"), items[0]);
  EXPECT_EQ(menu->GetItem("label"), items[2]);
  EXPECT_FALSE(menu->GetItem("first")) << "GUI keys are not element names";
  EXPECT_FALSE(menu->GetItem(""));

  // The typed loader refuses a menu where a button is wanted; the plain one gives the menu.
  hge_->ClearLogLines();
  EXPECT_FALSE(GuiFactory::Instance().LoadTypedElement(kGuiButton, "m"));
  EXPECT_EQ(CountLogLines("gui element [m] has type 6, required type 1"), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<Gui::Menu>(GuiFactory::Instance().LoadElement("m")));

  const Gui::MenuHandle bare = Load<Gui::Menu>("bare_menu");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->GetItems().empty());
  // A menu without items is valid: it loads with no children, and processing it returns false.
  EXPECT_EQ(bare->GetChildCount(), 0);
  Frame(0, 0);
  EXPECT_FALSE(bare->ProcessInput());
}

TEST_F(GuiMenuTest, ItemsAreProcessedInArrayOrder) {
  const Gui::MenuHandle menu = Load<Gui::Menu>("m");
  ASSERT_TRUE(menu);
  std::vector<std::string> clicks;
  for (int i = 0; i < 2; ++i) {
    // The static cast is right only for items 0 and 1, whose entries have type 1; item 2 is the
    // text element.
    const Gui::ButtonHandle b = std::static_pointer_cast<Gui::Button>(menu->GetItems()[i]);
    b->SetClickCallback(
        [&clicks, i](Gui::Button&) { clicks.push_back(i == 0 ? "first" : "second"); });
  }
  Click(*menu, 100, 100);
  // Both buttons lie on the same place and both report the click, so the first does not use it up
  // for the second. The label, processed after them, is covered as well.
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(menu->GetItem("label")->IsCovered());
  EXPECT_EQ(Plays("cover.wav"), 1) << "the text element's hover sound";
}

// Loading "loop" loads "loop" again as its item, which would never end without a limit. Only the
// innermost load is refused, so the message comes once and the menus around it stay usable.
TEST_F(GuiMenuTest, AMenuThatNamesItselfStopsNesting) {
  const Gui::MenuHandle menu = Load<Gui::Menu>("loop");
  ASSERT_TRUE(menu);
  EXPECT_EQ(CountLogLines("gui element [loop] nested too deeply"), 1);
  int depth = 0;
  // Counts the menus that hold an item. The walk ends at the innermost one, whose item was refused
  // and left out, so 200 menus with an item lie around one that is empty.
  for (Gui::MenuHandle m = menu; m && !m->GetItems().empty();
       m = std::static_pointer_cast<Gui::Menu>(m->GetItems()[0]))
    ++depth;
  EXPECT_EQ(depth, 200);
}

TEST_F(GuiMenuTest, ATextElementShowsItsTextOrElseTheDescriptions) {
  const Gui::TextHandle label = Load<Gui::Text>("label");
  ASSERT_TRUE(label);
  ASSERT_EQ(label->GetChildCount(), 1);
  EXPECT_EQ(label->GetChild(0), label->GetTextNode());
  EXPECT_EQ(label->GetTextNode()->GetText(), L"abc");
  const Gui::TextHandle plain = Load<Gui::Text>("plain_label");
  ASSERT_TRUE(plain);
  // This entry has no text of its own, so the caption from ctl_text stays. In label the entry's
  // "abc" takes its place.
  EXPECT_EQ(plain->GetTextNode()->GetText(), L"described");

  // Covered, but not a button.
  for (int i = 0; i < 2; ++i) {
    Frame(100, 100);
    label->ProcessInput();
  }
  EXPECT_TRUE(label->IsCovered());
  EXPECT_FALSE(Gui::IsButtonCovered());
}

}  // namespace
}  // namespace qelt_engine
