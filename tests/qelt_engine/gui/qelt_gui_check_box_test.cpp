// Check boxes: clicks on the shown button switch the state, the callback hears every SetChecked,
// and the hidden button gets no input.
#include "qelt_engine/gui/qelt_gui_check_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/qelt_engine/gui/gui_controls_support.h"

namespace qelt_engine {
namespace {

// Both buttons on the box's place (100, 100); each has a cover sound of its own.
const char* const kData = R"(
GUI.on = {type = 1, name = "on", width = 20, height = 20, cover_sound = "s_down", node_data = at(0, 0)}
GUI.off = {type = 1, name = "off", width = 20, height = 20, cover_sound = "s_cover", node_data = at(0, 0)}
GUI.box = {type = 4, name = "box", node_data = at(100, 100),
           button_checked = {"on", at(0, 0)}, button_unchecked = {"off", at(0, 0)},
           text = {"ctl_text", at(30, 1)}}
GUI.broken_box = {type = 4, node_data = at(0, 0), button_checked = {"on", at(0, 0)}}
)";

// Records the states the box reports. The callback is set after loading, so calls_ covers only
// what happens from then on.
class GuiCheckBoxTest : public qelt_test::GuiControlsTest {
 protected:
  void SetUp() override {
    StartControls(kData);
    box_ = Load<Gui::CheckBox>("box");
    ASSERT_TRUE(box_);
    box_->SetCallback([this](Gui::CheckBox&, bool state) { calls_.push_back(state); });
  }
  // Not the opposite of ShowsUnchecked: with both buttons visible or both hidden, the two are
  // false together, so either one being true proves that exactly one button shows.
  bool ShowsChecked() const {
    return box_->GetCheckedButton()->IsVisible() && !box_->GetUncheckedButton()->IsVisible();
  }
  bool ShowsUnchecked() const {
    return !box_->GetCheckedButton()->IsVisible() && box_->GetUncheckedButton()->IsVisible();
  }

  Gui::CheckBoxHandle box_;
  std::vector<bool> calls_;
};

TEST_F(GuiCheckBoxTest, ClicksOnTheShownButtonSwitchTheState) {
  ASSERT_EQ(box_->GetChildCount(), 3);
  EXPECT_EQ(box_->GetChild(0), box_->GetCheckedButton());
  EXPECT_EQ(box_->GetChild(1), box_->GetUncheckedButton());
  EXPECT_EQ(box_->GetChild(2), box_->GetTextNode());
  // The position comes from the box's text pair, at(30, 1), and not from the text node's own
  // entry, which says at(0, 0).
  EXPECT_EQ(box_->GetTextNode()->GetPosition(), hgeVector(30, 1));
  EXPECT_FALSE(box_->IsChecked());
  EXPECT_TRUE(ShowsUnchecked());
  EXPECT_TRUE(calls_.empty());

  Click(*box_, 100, 100);
  EXPECT_TRUE(box_->IsChecked());
  EXPECT_TRUE(ShowsChecked());
  EXPECT_EQ(calls_, std::vector<bool>{true});

  // The same place now belongs to the checked button, so a second click there switches back.
  Click(*box_, 100, 100);
  EXPECT_FALSE(box_->IsChecked());
  EXPECT_TRUE(ShowsUnchecked());
  EXPECT_EQ(calls_, (std::vector<bool>{true, false}));

  box_->SetChecked(true);
  box_->SetChecked(true);
  EXPECT_EQ(calls_, (std::vector<bool>{true, false, true, true})) << "also without a change";
  EXPECT_TRUE(ShowsChecked());
}

TEST_F(GuiCheckBoxTest, TheHiddenButtonIsInert) {
  // Covering starts in the second frame; the third shows that the cover sound is not repeated
  // while the mouse stays.
  for (int i = 0; i < 3; ++i) {
    Frame(100, 100);
    box_->ProcessInput();
  }
  EXPECT_TRUE(box_->GetUncheckedButton()->IsCovered());
  EXPECT_FALSE(box_->GetCheckedButton()->IsCovered());
  // The files tell the buttons apart: cover.wav belongs to the unchecked one, down.wav to the
  // checked one, and both lie under the mouse.
  EXPECT_EQ(Plays("cover.wav"), 1);
  EXPECT_EQ(Plays("down.wav"), 0) << "the hidden button's cover sound";

  // A press and release over the place clicks only the shown button.
  Input::SetKeyForTests(platform::HGEK_LBUTTON, true, true, false);
  box_->ProcessInput();
  // The click makes the checked button visible under the mouse within this same call. A single
  // true shows that it does not take the same click and switch the box back.
  EXPECT_EQ(calls_, std::vector<bool>{true});
  EXPECT_EQ(Plays("down.wav"), 0);
}

TEST_F(GuiCheckBoxTest, AnEntryWithoutItsPairsGivesNoBox) {
  // The entry has its checked pair but lacks the unchecked one and the text; loading gives null
  // and logs one line, in which the id is the entry's type, 4.
  EXPECT_FALSE(GuiFactory::Instance().LoadElement("broken_box"));
  EXPECT_EQ(CountLogLines("gui element with id 4 has a malformed descriptor"), 1);
}

}  // namespace
}  // namespace qelt_engine
