// The GUI factory: loading by name, the type check, and every way a load gives no element.
#include "qelt_engine/gui/qelt_gui_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/qelt_engine/gui/gui_test_support.h"

namespace qelt_engine {
namespace {

// Apart from ok and a_menu, each entry is wrong in one way: an unknown type, no type, a type that
// is text, no node_data, or no table at all. The name of ok is a number on purpose.
const char* const kData = R"(
local white = {255, 255, 255, 255}
GUI.ok = {type = 1, name = 42, width = 30, height = 12.5, cover_cursor = "c_hand",
          node_data = {x = 5, y = 6, hscale = 1, vscale = 1, color = white}}
GUI.a_menu = {type = 6, name = "a_menu", node_data = {hscale = 1, vscale = 1, color = white}}
GUI.odd = {type = 99, node_data = {hscale = 1, vscale = 1, color = white}}
GUI.untyped = {node_data = {hscale = 1, vscale = 1, color = white}}
GUI.typed_by_text = {type = "one", node_data = {hscale = 1, vscale = 1, color = white}}
GUI.no_data = {type = 1}
GUI.not_a_table = 1
)";

class GuiFactoryTest : public qelt_test::GuiTest {
 protected:
  void SetUp() override { Start(kData); }
  // Lines of the factory at a level with a message.
  int Lines(std::string level, const std::string& message) const {
    // Pads the level to ten characters to match the column in the log: "Error" gets five spaces,
    // "Critical" two. The level is taken by value, so the caller's text is not changed.
    level.resize(10, ' ');
    return CountLogLines("| " + level + "| " + message + ". | at qelt_gui_factory:");
  }
};

TEST_F(GuiFactoryTest, BothLoadersMakeAnElementOfItsEntrysTypeWithTheElementKeys) {
  // Both loaders go through the same checks, so asking for the right type must make no difference
  // to the element that comes back.
  for (const Gui::ElementHandle& e : {GuiFactory::Instance().LoadElement("ok"),
                                      GuiFactory::Instance().LoadTypedElement(kGuiButton, "ok")}) {
    ASSERT_TRUE(e);
    EXPECT_NE(std::dynamic_pointer_cast<Gui::Button>(e), nullptr);
    // The entry's type 1 chooses the Button class but is not what GetType returns. The node_data
    // of ok has no type, and the result is 0.
    EXPECT_EQ(e->GetType(), 0);
    EXPECT_EQ(e->GetName(), "42");
    EXPECT_EQ(e->GetWidth(), 30.0f);
    EXPECT_EQ(e->GetHeight(), 12.5f);
    EXPECT_EQ(e->GetPosition(), hgeVector(5, 6));
    EXPECT_FALSE(e->IsCovered());
    // A new element has no hit area yet, which is why its first ProcessInput cannot hit.
    EXPECT_TRUE(e->GetHitRect().IsClean());
  }
  // The button's own look names are empty here: the node factory says so, the factory does not.
  EXPECT_EQ(CountLogLines("qelt_gui_factory"), 0);
}

// The entries here are sound and only the required type is wrong, tried both ways round. The
// message gives the GUI key, the type found and the type asked for.
TEST_F(GuiFactoryTest, ATypeThatDiffersFromTheRequiredOneGivesNothing) {
  EXPECT_FALSE(GuiFactory::Instance().LoadTypedElement(kGuiButton, "a_menu"));
  EXPECT_EQ(Lines("Error", "gui element [a_menu] has type 6, required type 1"), 1);
  EXPECT_FALSE(GuiFactory::Instance().LoadTypedElement(kGuiMenu, "ok"));
  EXPECT_EQ(Lines("Error", "gui element [ok] has type 1, required type 6"), 1);
}

TEST_F(GuiFactoryTest, MissingEntriesUnknownTypesAndMalformedEntriesGiveNothing) {
  struct Case {
    const char* name;
    const char* level;
    const char* message;
  } const cases[] = {
      {"nope", "Error", "gui element [nope] not found"},
      {"not_a_table", "Error", "gui element [not_a_table] not found"},
      {"odd", "Critical", "gui element with id 99 not registered in factory"},
      {"untyped", "Critical", "gui element with id 0 not registered in factory"},
      {"typed_by_text", "Critical", "gui element with id 0 not registered in factory"},
      {"no_data", "Error", "gui element with id 1 has a malformed descriptor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the counts would run on from case to case: untyped and typed_by_text both read
    // as id 0 and log the same line, so the second would find two.
    hge_->ClearLogLines();
    EXPECT_FALSE(GuiFactory::Instance().LoadElement(c.name));
    EXPECT_EQ(Lines(c.level, c.message), 1);
  }
  hge_->ClearLogLines();
  EXPECT_FALSE(GuiFactory::Instance().LoadTypedElement(kGuiButton, "nope"));
  EXPECT_EQ(Lines("Error", "gui element [nope] not found"), 1);
  // Create is given the type as an argument and does not look up a name. Type 8 gives an empty
  // handle.
  EXPECT_FALSE(GuiFactory::Instance().Create(8, Lua::State::Instance().GetGlobal("GUI")));

  // Without a GUI table at all every name is missing.
  Lua::State::Instance().DoString("GUI = nil");
  // This part comes last because the GUI table is gone for the rest of the test. Even ok, which
  // has a good entry, must now end as an ordinary "not found".
  hge_->ClearLogLines();
  EXPECT_FALSE(GuiFactory::Instance().LoadElement("ok"));
  EXPECT_EQ(Lines("Error", "gui element [ok] not found"), 1);
}

}  // namespace
}  // namespace qelt_engine
