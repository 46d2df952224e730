// The push button: its node tree, the resting and hover looks driven by the carriers' FX, the
// press state machine with its callbacks, and the button-covered flag.
#include "qelt_engine/gui/qelt_gui_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/gui/qelt_gui_factory.h"
#include "tests/qelt_engine/gui/gui_test_support.h"

namespace qelt_engine {
namespace {

// A button centred on (100, 100), 40 by 20, whose cover look fades in over 100 ms.
const char* const kData = R"(
local white = {255, 255, 255, 255}
local function pic(id) return {type = 0, id = id, node_data = {hscale = 1, vscale = 1, color = white}} end
NODES.vis_normal = pic("normal")
NODES.vis_cover = pic("cover")
NODES.vis_pressed = pic("pressed")
NODES.pic_const = pic("constant")
NODES.txt = {type = 4, text = "from the description",
             node_data = {hscale = 1, vscale = 1, color = white}}
GUI.btn = {
  type = 1, name = "btn", width = 40, height = 20,
  node_data = {x = 100, y = 100, hscale = 1, vscale = 1, color = white},
  children = {pic("own")},
  constant_node = "pic_const",
  normal_visual = "vis_normal", cover_visual = "vis_cover", pressed_visual = "vis_pressed",
  normal_text = "txt", cover_text = "txt", pressed_text = "txt",
  fx_normal_cover = "still", fx_txt_normal_cover = "still",
  fx_cover_cover = "fade_in", fx_txt_cover_cover = "fade_in",
  fx_normal_uncover = "still", fx_txt_normal_uncover = "still",
  fx_cover_uncover = "fade_out", fx_txt_cover_uncover = "fade_out",
  cover_sound = "s_cover", up_sound = "s_up",
}
GUI.captioned = {type = 1, normal_text = "txt", cover_text = "txt", pressed_text = "txt",
                 text = "Go", node_data = {hscale = 1, vscale = 1, color = white}}
GUI.bare = {type = 1, width = 40, height = 20,
            node_data = {x = 100, y = 100, hscale = 1, vscale = 1, color = white}}
)";

// Holds one loaded button and records its callbacks. The engine's frame callback does nothing
// here, so the button gets input and moves on only when a test processes and ticks it.
class GuiButtonTest : public qelt_test::GuiTest {
 protected:
  void SetUp() override {
    Start(kData);
    button_ = Load("btn");
    ASSERT_TRUE(button_);
  }

  // The cast is unchecked, so name must be the entry of a button. A failed load gives null, which
  // the callers assert against.
  Gui::ButtonHandle Load(const std::string& name) {
    Gui::ButtonHandle b = std::static_pointer_cast<Gui::Button>(
        GuiFactory::Instance().LoadTypedElement(kGuiButton, name));
    if (b) {
      b->SetPressCallback(
          [this](Gui::Button& pressed) { events_.push_back("press:" + pressed.GetName()); });
      b->SetClickCallback(
          [this](Gui::Button& clicked) { events_.push_back("click:" + clicked.GetName()); });
      // Brings the resting FX state and the world position into place, so a test can read alphas
      // or aim the mouse before the first frame.
      Tick(*b);
    }
    return b;
  }
  // An engine frame with the mouse at (x, y), the button processed, then stepped like a tree.
  void Process(float x, float y, bool key_down = false, bool key_up = false) {
    // The order matters: Frame takes the input snapshot, ProcessInput acts on it, and Tick then
    // moves the FX this call may have started. An alpha read afterwards includes that step.
    Frame(x, y, key_down, key_up);
    button_->ProcessInput();
    Tick(*button_);
  }
  static void Tick(Gui::Button& b) {
    b.Step(true);
    b.UpdateWorld(true);
  }
  // Reads the carrier's own alpha, from 0 to 1, because the FX run on the carriers and not on the
  // looks they hold.
  float Alpha(Gui::Button::Carrier c) const { return button_->GetCarrier(c)->GetLocalData().a; }
  // Needs both conditions, so it is false as well when both containers are visible or both hidden.
  bool PressedLookShows() const {
    return button_->GetPressedContainer()->IsVisible() &&
           !button_->GetNormalContainer()->IsVisible();
  }

  // The fixture's handle is the one that keeps the button alive; the test of the dropped handle
  // relies on this.
  Gui::ButtonHandle button_;
  // "press:" or "click:" plus the button's name, in the order the callbacks ran.
  std::vector<std::string> events_;
};

using Strings = std::vector<std::string>;

TEST_F(GuiButtonTest, TheTreeStacksTheLooksInTheirOrder) {
  const Gui::Button& b = *button_;
  // The child described in the entry comes first, then the constant node, then the two containers
  // the button switches between.
  ASSERT_EQ(b.GetChildCount(), 4);
  EXPECT_EQ(b.GetChild(0)->GetId(), "own");
  EXPECT_EQ(b.GetChild(1)->GetId(), "constant");
  EXPECT_EQ(b.GetChild(2), b.GetPressedContainer());
  EXPECT_EQ(b.GetChild(3), b.GetNormalContainer());

  const Node& pressed = *b.GetPressedContainer();
  ASSERT_EQ(pressed.GetChildCount(), 2);
  EXPECT_EQ(pressed.GetChild(0)->GetId(), "pressed");
  EXPECT_FLOAT_EQ(pressed.GetChild(0)->GetZ(), 0.04f);
  EXPECT_EQ(pressed.GetChild(1), b.GetPressedText());
  EXPECT_FLOAT_EQ(pressed.GetChild(1)->GetZ(), 0.05f);

  const Node& normal = *b.GetNormalContainer();
  ASSERT_EQ(normal.GetChildCount(), 4);
  // Child order and z order differ: child 1 has z 0.02 and child 2 has 0.01. With 0.04 and 0.05 in
  // the pressed container, all six values are distinct.
  const float z[4] = {0.0f, 0.02f, 0.01f, 0.03f};
  for (int i = 0; i < 4; ++i) {
    // The Carrier values double as child indices 0 to 3, so reordering either one without the
    // other fails here.
    EXPECT_EQ(normal.GetChild(i), b.GetCarrier(static_cast<Gui::Button::Carrier>(i)));
    EXPECT_FLOAT_EQ(normal.GetChild(i)->GetZ(), z[i]);
    EXPECT_EQ(normal.GetChild(i)->GetChildCount(), 1);
  }
  EXPECT_EQ(b.GetCarrier(Gui::Button::kNormalVisual)->GetChild(0)->GetId(), "normal");
  EXPECT_EQ(b.GetCarrier(Gui::Button::kNormalText)->GetChild(0), b.GetNormalText());
  EXPECT_EQ(b.GetCarrier(Gui::Button::kCoverVisual)->GetChild(0)->GetId(), "cover");
  EXPECT_EQ(b.GetCarrier(Gui::Button::kCoverText)->GetChild(0), b.GetCoverText());
}

TEST_F(GuiButtonTest, TheCoverLookFadesInFromTheSecondFrameAndOutWhenTheMouseLeaves) {
  // SetUp's tick alone gives this 0: "fade_in" starts its alpha track at 0. The normal carriers
  // use "still", which has no colour track, and stay at 1.
  EXPECT_EQ(Alpha(Gui::Button::kCoverVisual), 0.0f) << "at rest: the cover FX's first state";
  EXPECT_EQ(Alpha(Gui::Button::kCoverText), 0.0f);
  EXPECT_EQ(Alpha(Gui::Button::kNormalVisual), 1.0f);
  EXPECT_FALSE(PressedLookShows());

  Process(100, 100);
  EXPECT_EQ(Alpha(Gui::Button::kCoverVisual), 0.0f) << "the first frame never covers";
  EXPECT_EQ(Plays("cover.wav"), 0);
  Process(100, 100);
  EXPECT_EQ(Plays("cover.wav"), 1);
  Process(100, 100);
  // A value strictly between 0 and 1 proves that the look fades over several frames and does not
  // jump.
  const float rising = Alpha(Gui::Button::kCoverVisual);
  EXPECT_GT(rising, 0.0f);
  EXPECT_LT(rising, 1.0f);
  // Together with the frames above, eight are enough to end the 100 ms fade; the end value then
  // holds.
  for (int i = 0; i < 8; ++i) Process(100, 100);
  EXPECT_EQ(Alpha(Gui::Button::kCoverVisual), 1.0f);
  EXPECT_EQ(Alpha(Gui::Button::kCoverText), 1.0f);
  EXPECT_EQ(Alpha(Gui::Button::kNormalVisual), 1.0f);

  // The uncover FX start in the call that finds the mouse outside.
  Process(0, 0);
  EXPECT_FALSE(button_->IsCovered());
  EXPECT_LT(Alpha(Gui::Button::kCoverVisual), 1.0f);
  for (int i = 0; i < 8; ++i) Process(0, 0);
  EXPECT_EQ(Alpha(Gui::Button::kCoverVisual), 0.0f);

  // Resetting after the fade-out must lead back to the resting look, with the cover look still at
  // alpha 0 after a step.
  button_->ResetVisuals();
  Tick(*button_);
  EXPECT_EQ(Alpha(Gui::Button::kCoverVisual), 0.0f);
}

TEST_F(GuiButtonTest, APressAndAReleaseOverTheButtonClickOnce) {
  // An idle frame comes first because covering takes until the second one. The next call covers
  // the button and accepts the press at once.
  Process(100, 100);
  Process(100, 100, true);
  EXPECT_EQ(events_, Strings({"press:btn"}));
  EXPECT_TRUE(button_->IsPressed());
  EXPECT_TRUE(PressedLookShows());
  // A frame with the button held adds no event: the list below has still one press before the
  // click.
  Process(100, 100);
  Process(100, 100, false, true);
  EXPECT_EQ(events_, Strings({"press:btn", "click:btn"}));
  EXPECT_FALSE(button_->IsPressed());
  EXPECT_FALSE(PressedLookShows());
  EXPECT_EQ(Plays("up.wav"), 1);

  // Both edges in one snapshot: the press, then the click.
  events_.clear();
  // The edges are set after Frame, whose input snapshot would replace them. ProcessInput is called
  // directly since Process would run another frame.
  Frame(100, 100);
  Input::SetKeyForTests(1, true, true, false);
  button_->ProcessInput();
  EXPECT_EQ(events_, Strings({"press:btn", "click:btn"}));
}

TEST_F(GuiButtonTest, APressThatLeavesTheButtonIsCancelled) {
  Process(100, 100);
  Process(100, 100, true);
  ASSERT_TRUE(PressedLookShows());
  // The left button is still down here; leaving the area alone ends the press.
  Process(0, 0);
  EXPECT_FALSE(button_->IsPressed());
  EXPECT_FALSE(PressedLookShows());
  // Coming back with the button held brings no new down edge, so no second press starts and the
  // later release clicks nothing.
  Process(100, 100);
  EXPECT_FALSE(PressedLookShows()) << "the pressed look does not come back";
  Process(100, 100, false, true);
  EXPECT_EQ(events_, Strings({"press:btn"}));
  EXPECT_EQ(Plays("up.wav"), 1) << "the element's up sound still plays";

  // Pressed elsewhere and released over it: no press, no click.
  events_.clear();
  // The button is covered by the time of the release, but the down edge came while the mouse was
  // outside, so no press is there to complete.
  Process(0, 0, true);
  Process(100, 100);
  Process(100, 100, false, true);
  EXPECT_EQ(events_, Strings());
}

TEST_F(GuiButtonTest, AClickCallbackMayDropTheLastHandleToItsButton) {
  // The callback empties button_ during ProcessInput, so the call needs a pointer that outlives
  // the handle. After that call raw dangles and must not be used.
  Gui::Button* const raw = button_.get();
  bool ran = false;
  // Replaces the recording callback from Load. The checks inside fix the order on release: the
  // looks switch back, the callback runs, then the press state is reset. ProcessInput therefore
  // still uses the button after its last outside handle is gone.
  button_->SetClickCallback([this, &ran](Gui::Button& b) {
    ran = true;
    EXPECT_TRUE(b.IsPressed()) << "the press state is reset after the callback";
    EXPECT_FALSE(b.GetPressedContainer()->IsVisible());
    EXPECT_TRUE(b.GetNormalContainer()->IsVisible());
    button_.reset();  // the screen closes
  });
  // A weak handle does not keep the button alive, so its expiry shows that the button was freed by
  // the end of ProcessInput.
  std::weak_ptr<Gui::Button> watch = button_;
  Process(100, 100);
  Process(100, 100, true);
  // Process cannot be used for the release: its Tick would dereference the handle the callback has
  // just emptied.
  Frame(100, 100, false, true);
  raw->ProcessInput();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(watch.expired());
}

TEST_F(GuiButtonTest, ACoveredButtonSetsTheFlagOnEveryFrameItIsProcessed) {
  Process(100, 100);
  EXPECT_FALSE(Gui::IsButtonCovered());
  // Each Frame clears the flag, so it has to be set anew in each pass, not just when covering
  // begins.
  for (int i = 0; i < 3; ++i) {
    Process(100, 100);
    EXPECT_TRUE(Gui::IsButtonCovered());
  }
  Frame(100, 100);
  EXPECT_FALSE(Gui::IsButtonCovered()) << "the engine frame clears it; nothing processed";
  Process(0, 0);
  EXPECT_FALSE(Gui::IsButtonCovered());
}

TEST_F(GuiButtonTest, TheTextIsSetOnAllThreeCaptionsAndAnAbsentOneClearsThem) {
  const auto texts = [](const Gui::Button& b) {
    return Strings({ToNarrow(b.GetNormalText()->GetText()), ToNarrow(b.GetCoverText()->GetText()),
                    ToNarrow(b.GetPressedText()->GetText())});
  };
  // The three text nodes carry a described text, but "btn" has no text of its own, and that
  // empties them.
  EXPECT_EQ(texts(*button_), Strings({"", "", ""}));
  const Gui::ButtonHandle captioned = Load("captioned");
  ASSERT_TRUE(captioned);
  EXPECT_EQ(texts(*captioned), Strings({"Go", "Go", "Go"}));
  // All captions name the same entry "txt", yet the normal and cover captions are separate nodes.
  EXPECT_NE(captioned->GetNormalText(), captioned->GetCoverText());
  captioned->SetText("Again");
  EXPECT_EQ(texts(*captioned), Strings({"Again", "Again", "Again"}));
}

TEST_F(GuiButtonTest, AButtonWithoutLooksOrFxStillClicks) {
  // Drops the lines from loading "btn", so the count below belongs to "bare" alone.
  hge_->ClearLogLines();
  button_ = Load("bare");
  ASSERT_TRUE(button_);
  // Six matches the three visuals and three texts the entry leaves out, each looked up under an
  // empty name.
  EXPECT_EQ(CountLogLines("node [] not found"), 6);
  Process(100, 100);
  Process(100, 100, true);
  Process(100, 100, false, true);
  // The entry has no name, so nothing follows the colon.
  EXPECT_EQ(events_, Strings({"press:", "click:"}));
}

}  // namespace
}  // namespace qelt_engine
