// The cursor stack: the registered system cursor names, pushing and popping CURSOR entries, which
// kind of pointer shows for custom_cursor and force_custom, and the per-frame update.
#include "qelt_engine/core/qelt_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "tests/qelt_engine/gui/gui_test_support.h"

namespace qelt_engine {
namespace {

// Each test drives the static CursorStack and then checks two outside effects: the state of the
// cursor node, and the platform's cursor record, which holds the id on show and a count of how
// often it was set.
class CursorStackTest : public qelt_test::GuiTest {
 protected:
  void SetUp() override { Start(""); }

  // The stack keeps its picture as child 0 of one lasting cursor node. The tests call this after a
  // Push, because a Push is what gives the node that child.
  static const Node& Picture() { return *CursorStack::GetCursorNode()->GetChild(0); }
  static int ShownId() { return platform::os::GetCursorRecord().id; }
  // A running count. A test saves it and compares it later to prove that nothing touched the
  // system pointer in between, which the id alone can't show when the same cursor is set again.
  static int Sets() { return platform::os::GetCursorRecord().sets; }
  // The node and the pointer agree: either the node shows and the system pointer is taken away
  // and hidden, or the system cursor id shows and the node is hidden.
  void ExpectCustomShown() const {
    EXPECT_TRUE(CursorStack::GetCursorNode()->IsVisible());
    EXPECT_EQ(ShownId(), 0);
    EXPECT_TRUE(hge_->hide_mouse());
  }
  void ExpectSystemShown(int id) const {
    EXPECT_FALSE(CursorStack::GetCursorNode()->IsVisible());
    EXPECT_EQ(ShownId(), id);
    EXPECT_FALSE(hge_->hide_mouse());
  }
};

// Each name must give its exact platform id. A name that isn't registered falls back to the
// arrow's id, 32512, so a lookup gives no sign of failure.
TEST_F(CursorStackTest, TheFourteenNamesAreRegisteredAndAFirstIdIsKept) {
  const std::pair<const char*, int> names[] = {
      {"appstarting", 32650}, {"arrow", 32512},    {"cross", 32515},   {"hand", 32649},
      {"help", 32651},        {"ibeam", 32513},    {"uparrow", 32516}, {"no", 32648},
      {"sizeall", 32646},     {"sizenesw", 32643}, {"sizens", 32645},  {"sizenwse", 32642},
      {"sizewe", 32644},      {"wait", 32514},
  };
  for (const auto& n : names) EXPECT_EQ(CursorStack::FindSystemCursorIcon(n.first), n.second);
  EXPECT_EQ(CursorStack::FindSystemCursorIcon("pointy"), 32512);

  // The second id, 32649, differs from the registered 32512, so the lookup below shows which of
  // the two was kept.
  CursorStack::RegisterSystemCursorIcon("arrow", 32649);
  EXPECT_EQ(CursorStack::FindSystemCursorIcon("arrow"), 32512);
  // The first count checks the level and the second the message text; both must find a single
  // line.
  EXPECT_EQ(CountLogLines("| Warning   | RegisterSystemCursorIcon"), 1);
  EXPECT_EQ(CountLogLines("RegisterSystemCursorIcon : cursor [arrow] already registerd"), 1);

  // The same name gave the fallback 32512 above, so 32515 can only come from this registration.
  // The earlier lookup therefore must not have stored the fallback under the name.
  CursorStack::RegisterSystemCursorIcon("pointy", 32515);
  EXPECT_EQ(CursorStack::FindSystemCursorIcon("pointy"), 32515);
}

TEST_F(CursorStackTest, AMissingDescriptorIsLoggedAndChangesNothing) {
  CursorStack::Push("c_menu");
  // Taken after the valid push, so the failed push is the only thing that could still change the
  // count.
  const int sets = Sets();
  CursorStack::Push("c_nope");
  // This pattern ties the message to the error level and the source module. The shorter one below
  // counts it in any form, so together they rule out a second line at another level.
  EXPECT_EQ(CountLogLines("| Error     | cursor descriptor [c_nope] not found. | at qelt_cursor:"),
            1);
  EXPECT_EQ(CountLogLines("cursor descriptor [c_nope] not found"), 1);
  EXPECT_EQ(CursorStack::GetDepth(), 1);
  EXPECT_EQ(Sets(), sets);
  EXPECT_EQ(Picture().GetId(), "arrow");
}

TEST_F(CursorStackTest, TheBottomEntryIsNeverPopped) {
  // A pop on an empty stack is harmless and doesn't take the depth below 0.
  CursorStack::Pop();
  EXPECT_EQ(CursorStack::GetDepth(), 0);
  CursorStack::Push("c_menu");
  // With a single entry on the stack this pop does nothing, so a screen that pops once too often
  // still leaves a cursor.
  CursorStack::Pop();
  ASSERT_EQ(CursorStack::GetDepth(), 1);
  EXPECT_EQ(Picture().GetId(), "arrow");

  CursorStack::Push("c_hand");
  EXPECT_EQ(CursorStack::GetCursorNode()->GetChildCount(), 1);
  EXPECT_EQ(Picture().GetId(), "hand");
  // From depth 2 the first pop removes the hand and the second meets the bottom entry, so the
  // depth ends at 1 and not 0.
  CursorStack::Pop();
  CursorStack::Pop();
  EXPECT_EQ(CursorStack::GetDepth(), 1);
  // Pictures replace each other under the cursor node. A count above 1 would mean that an old
  // picture is still drawn along with the new one.
  EXPECT_EQ(CursorStack::GetCursorNode()->GetChildCount(), 1);
  EXPECT_EQ(Picture().GetId(), "arrow");
  ExpectSystemShown(32512);
}

TEST_F(CursorStackTest, AForcedCustomCursorShowsItsNodeUntilPoppedWithSystemCursors) {
  // The rest of the test depends on this setting being off: only then does showing the node come
  // from the entry's own force flag.
  ASSERT_FALSE(EngineSettings.custom_cursor);
  CursorStack::Push("c_menu");
  ExpectSystemShown(32512);
  EXPECT_TRUE(CursorStack::UsesSystemCursor());

  CursorStack::Push("c_forced");
  ExpectCustomShown();
  EXPECT_FALSE(CursorStack::UsesSystemCursor());
  // A forced entry still carries its system id, 32514, although the pointer on show is 0.
  EXPECT_EQ(CursorStack::GetTop()->system_cursor_id, 32514);
  // The whole picture is drawn over everything.
  const Node& big = Picture();
  EXPECT_EQ(big.GetId(), "big");
  // The layer has to reach the picture and the picture's own child as well. A part left on its old
  // layer could end up behind other nodes.
  EXPECT_EQ(CursorStack::GetCursorNode()->GetLayer(), CursorStack::kCursorLayer);
  EXPECT_EQ(big.GetLayer(), CursorStack::kCursorLayer);
  EXPECT_EQ(big.GetChild(0)->GetLayer(), CursorStack::kCursorLayer);
  // While the node shows, frames leave the system pointer alone.
  const int sets = Sets();
  Frame(10, 10);
  EXPECT_EQ(Sets(), sets);

  CursorStack::Pop();
  ExpectSystemShown(32512);
  EXPECT_EQ(Picture().GetId(), "arrow");
}

// The same c_menu entry that shows the system arrow when the setting is off shows its node here,
// so the setting overrides entries that don't force anything.
TEST_F(CursorStackTest, WithCustomCursorsEveryEntryShowsItsNode) {
  EngineSettings.custom_cursor = true;
  CursorStack::Push("c_hand");
  ExpectCustomShown();
  CursorStack::Push("c_menu");
  ExpectCustomShown();
  const int sets = Sets();
  Frame(10, 10);
  Frame(20, 10);
  EXPECT_EQ(Sets(), sets);
}

// Three frames give three sets although the cursor stays the arrow: the update sets it each time
// instead of waiting for a change. That repetition is what repairs the pointer when other code has
// replaced it.
TEST_F(CursorStackTest, FramesKeepSettingTheTopCursorAndTheArrowOnAnEmptyStack) {
  Frame(1, 1);
  Frame(2, 2);
  Frame(3, 3);
  EXPECT_EQ(Sets(), 3);
  EXPECT_EQ(ShownId(), 32512);
  CursorStack::Push("c_hand");
  platform::os::SetSystemCursor(32515);  // someone else changed it
  Frame(4, 4);
  EXPECT_EQ(ShownId(), 32649);
}

TEST_F(CursorStackTest, TheNodeFollowsTheMouseAndComesBackAfterTheSceneIsCleared) {
  // A forced entry is used so that the node is the visible cursor while custom_cursor is off.
  CursorStack::Push("c_forced");
  Frame(123, 45);
  const NodeHandle& node = CursorStack::GetCursorNode();
  EXPECT_EQ(node->GetPosition(), hgeVector(123, 45));
  EXPECT_TRUE(node->IsInScene());
  EXPECT_TRUE(node->GetChild(0)->GetChild(0)->IsInScene());

  ClearScene();
  EXPECT_FALSE(node->IsInScene());
  // Clearing the Scene takes the cursor node out as well. The next frame's update puts it back,
  // together with its children, and moves it to the mouse.
  Frame(200, 300);
  EXPECT_EQ(node->GetPosition(), hgeVector(200, 300));
  EXPECT_TRUE(node->IsInScene());
  EXPECT_TRUE(node->GetChild(0)->GetChild(0)->IsInScene());
  // The three are the cursor node, its picture and the picture's child. A larger number would mean
  // that coming back added one of them twice.
  EXPECT_EQ(Scene::Instance().GetNodes().size(), 3u);

  // A push while in the Scene takes the old picture out and puts the new one in.
  const NodeHandle old_picture = node->GetChild(0);
  CursorStack::Push("c_hand");
  // old_picture still refers to the node the push replaced, so its state can be checked after it
  // has left the cursor node.
  EXPECT_FALSE(old_picture->IsInScene());
  EXPECT_TRUE(node->GetChild(0)->IsInScene());
}

TEST_F(CursorStackTest, AnUnknownIconIsTheArrowAndAMissingNodeIsAnEmptyOne) {
  CursorStack::Push("c_unknown_icon");
  EXPECT_EQ(CursorStack::GetTop()->system_cursor_id, 32512);
  CursorStack::Push("c_no_node");
  EXPECT_EQ(CursorStack::GetTop()->system_cursor_id, 32515);
  // A missing picture node is replaced by an empty node of type 0, so the cursor node still has a
  // child to work with.
  EXPECT_EQ(Picture().GetType(), 0);
  EXPECT_EQ(Picture().GetChildCount(), 0);
  EXPECT_EQ(CountLogLines("node [] not found"), 1);
  // The missing picture doesn't cancel the push: the entry's own system id, 32515, is the one on
  // show.
  ExpectSystemShown(32515);
}

TEST_F(CursorStackTest, UsingTheSystemCursorWithRememberIsSavedInTheSettings) {
  EngineSettings.custom_cursor = true;
  CursorStack::Push("c_menu");
  // With both flags false the call changes neither the pointer on show nor the setting, and the id
  // passed is ignored.
  CursorStack::UseSystemCursor(false, false, 32512);
  ExpectCustomShown();
  EXPECT_TRUE(EngineSettings.custom_cursor);

  // The id given here wins over that of the top entry: c_menu would show 32512, but 32649 appears.
  CursorStack::UseSystemCursor(true, true, 32649);
  ExpectSystemShown(32649);
  EXPECT_FALSE(EngineSettings.custom_cursor);
  // The settings file is read only after the shutdown, which has to have written it by then. The
  // flag is stored as a number, so false appears as 0.
  Core::Shutdown();
  const std::string config = engine_.home().Read("QuendryGames/qelt_engine/config.lua");
  EXPECT_NE(config.find("custom_cursor = 0;"), std::string::npos) << config;
}

}  // namespace
}  // namespace qelt_engine
