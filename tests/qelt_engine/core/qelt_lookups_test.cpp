// The typed loaders: each gives a new object of its class from its name, a wrong type gives the
// factory's line and an unloaded node or no element, menu items are taken only as their own class,
// and the end of a node's animation.
#include "qelt_engine/core/qelt_lookups.h"

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <memory>
#include <string>

#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_edit.h"
#include "qelt_engine/gui/qelt_gui_menu.h"
#include "qelt_engine/nodes/qelt_animated_image_node.h"
#include "qelt_engine/nodes/qelt_particle_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/qelt_engine/gui/gui_controls_support.h"

namespace qelt_engine {
namespace {

// The smallest data with one entry for each case. The numbers matter to the mismatch tests: node
// type 2 is the animated image, and GUI types 1, 5 and 6 are button, edit and menu. The dialog
// lists its items by name.
const char* const kData = R"(
COUNTER = COUNTER or {}
COUNTER.c = {0, 0, 0, 9, 0, -10000, 0, 1, false, 500}
NODES.anim = {type = 2, image = "bar", counter = "c", node_data = at(0, 0)}
GUI.ok = {type = 1, name = "ok", node_data = at(0, 0)}
GUI.field = {type = 5, name = "field", node_data = at(0, 0), background = {"ctl_pic", at(0, 0)},
             cursor = "ctl_pic", text = {"ctl_text", at(0, 0)}}
GUI.dialog = {type = 6, name = "dialog", node_data = at(0, 0), "ok", "field"}
)";

class LookupsTest : public qelt_test::GuiControlsTest {
 protected:
  void SetUp() override { StartControls(kData); }
  // Builds the factory's message from the type found and the type required, in that order, and
  // counts it. Swapping the two would make a search find nothing.
  int Mismatches(const std::string& name, int type, int required) const {
    return CountLogLines(
        (boost::format("node [%1%] has type %2%, required type %3%") % name % type % required)
            .str());
  }
};

TEST_F(LookupsTest, NodeLoadersMakeANewNodeOfTheirClass) {
  const std::shared_ptr<TextNode> text = GetTextNode("ctl_text");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetText(), L"described");
  EXPECT_NE(GetTextNode("ctl_text"), text) << "a new node on each call";
  const std::shared_ptr<AnimatedImageNode> anim = GetAnimNode("anim");
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->GetType(), 2);
  // The loads so far were of the right type, so the factory has logged nothing and the counts
  // below start from zero.
  EXPECT_EQ(CountLogLines("qelt_node_factory"), 0);

  // Another type: a node of the class that was not loaded, and the factory's line.
  const std::shared_ptr<TextNode> unloaded_text = GetTextNode("anim");
  // A node loader gives an object even on a wrong type, so callers can use the result without a
  // null check. What tells them apart is the content: no font and empty text here, no particle
  // system further down.
  ASSERT_TRUE(unloaded_text);
  EXPECT_FALSE(unloaded_text->GetFont());
  EXPECT_EQ(unloaded_text->GetText(), L"");
  EXPECT_EQ(Mismatches("anim", 2, 4), 1);
  const std::shared_ptr<AnimatedImageNode> unloaded_anim = GetAnimNode("ctl_text");
  ASSERT_TRUE(unloaded_anim);
  EXPECT_EQ(Mismatches("ctl_text", 4, 2), 1);
  const std::shared_ptr<ParticleNode> unloaded_ps = GetParticleNode("ctl_text");
  ASSERT_TRUE(unloaded_ps);
  EXPECT_FALSE(unloaded_ps->GetSystem());
  EXPECT_EQ(Mismatches("ctl_text", 4, 3), 1);
  // An unknown name is handled like a wrong type: there is still an object, and only the log line
  // differs.
  EXPECT_TRUE(GetTextNode("nothing"));
  EXPECT_EQ(CountLogLines("node [nothing] not found"), 1);
}

TEST_F(LookupsTest, GuiLoadersAndMenuItemsGiveOnlyTheirClass) {
  const std::shared_ptr<Gui::Menu> dialog = GetMenu("dialog");
  ASSERT_TRUE(dialog);
  // Each call builds a new menu, so code that wants to work on the same dialog has to keep the
  // pointer.
  EXPECT_NE(GetMenu("dialog"), dialog);
  EXPECT_TRUE(GetButton("ok"));

  // Unlike the node loaders, the GUI loaders give null on a wrong type, and the caller has to
  // check for it.
  EXPECT_FALSE(GetButton("dialog"));
  EXPECT_EQ(CountLogLines("gui element [dialog] has type 6, required type 1"), 1);
  EXPECT_FALSE(GetMenu("ok"));
  EXPECT_EQ(CountLogLines("gui element [ok] has type 1, required type 6"), 1);

  // The child lookups return the menu's own item, not a new one, so changes made through the
  // pointer reach the dialog.
  EXPECT_EQ(GetChildButton(dialog, "ok"), dialog->GetItem("ok"));
  EXPECT_EQ(GetChildEdit(dialog, "field"), dialog->GetItem("field"));
  EXPECT_FALSE(GetChildButton(dialog, "nothing"));
  // A null menu is accepted and gives null, so the result of a failed GetMenu can be passed
  // straight on.
  EXPECT_FALSE(GetChildButton(nullptr, "ok"));
  // Clears what the earlier lookups may have logged, so the counts below belong to the wrong-class
  // calls alone.
  hge_->ClearLogLines();
  EXPECT_FALSE(GetChildButton(dialog, "field"));
  EXPECT_EQ(CountLogLines("menu item [field] is not a button"), 1);
  EXPECT_FALSE(GetChildEdit(dialog, "ok"));
  EXPECT_EQ(CountLogLines("menu item [ok] is not an edit"), 1);
}

TEST_F(LookupsTest, AnAnimationEndsWhenItsFxHasFinishedOrThereIsNone) {
  const NodeHandle node = Node::CreateEmpty();
  EXPECT_TRUE(IsFxFinished(node)) << "a wait on a node without an FX ends";
  // Having nothing to wait for counts as finished. If it didn't, a script waiting on such a node
  // would never go on.
  EXPECT_TRUE(IsFxFinished(NodeHandle()));

  node->StartFx("fade_in");
  ASSERT_TRUE(node->GetFx());
  EXPECT_FALSE(IsFxFinished(node));
  int frames = 0;
  // The limit of 100 makes an FX that never ends fail the test instead of hanging it. Frame
  // advances the clock, and Step then moves this node, which the test hasn't put in the Scene.
  for (; frames < 100 && !IsFxFinished(node); ++frames) {
    Frame(0, 0);
    node->Step(true);
  }
  EXPECT_TRUE(IsFxFinished(node));
  // Rules out a fade that is over after its first step.
  EXPECT_GT(frames, 1);

  node->StartFx("fade_in");
  EXPECT_FALSE(IsFxFinished(node));
  // A stopped FX counts as finished at once, without another frame or step.
  node->GetFx()->Stop();
  EXPECT_TRUE(IsFxFinished(node));
}

}  // namespace
}  // namespace qelt_engine
