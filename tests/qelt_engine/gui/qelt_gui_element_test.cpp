// The element base: the hit test and its edges, the covered state, the order of the four events,
// their sounds, the cover cursor and callbacks, and the button-covered flag.
#include "qelt_engine/gui/qelt_gui_element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/qelt_engine/gui/gui_test_support.h"

namespace qelt_engine {
namespace {

// An element that writes its hooks into a shared list.
class ProbeElement : public Gui::Element {
 public:
  // The element only borrows the list, so the list must outlive it. Here it is the fixture's
  // events_, which outlives the elements the tests hold as locals.
  ProbeElement(const Lua::StackValue& entry, std::vector<std::string>* events)
      : Element(entry), events_(events) {}

 protected:
  bool Process() override {
    // Each entry is the element's name and the hook, such as "a:process". The name is what tells
    // two elements apart when they share one list.
    events_->push_back(GetName() + ":process");
    return IsCovered();
  }
  void OnCoverHook() override { events_->push_back(GetName() + ":cover"); }
  void OnUncoverHook() override { events_->push_back(GetName() + ":uncover"); }
  void OnDownHook() override { events_->push_back(GetName() + ":down"); }
  void OnUpHook() override { events_->push_back(GetName() + ":up"); }

 private:
  std::vector<std::string>* events_;
};

// Centred on (100, 100), 20 by 10: x in [90, 110), y in [95, 105).
const char* const kData = R"(
local function element(name, extra)
  local e = {type = 1, name = name, width = 20, height = 10,
             node_data = {x = 100, y = 100, hscale = 1, vscale = 1, color = {255, 255, 255, 255}}}
  for k, v in pairs(extra or {}) do e[k] = v end
  GUI[name] = e
end
element("a", {cover_sound = "s_cover", uncover_sound = "s_uncover", down_sound = "s_down",
              up_sound = "s_up"})
element("b")
element("flat", {height = 0})
element("hand", {cover_cursor = "c_hand"})
)";

class GuiElementTest : public qelt_test::GuiTest {
 protected:
  void SetUp() override { Start(kData); }

  // Builds the probe straight from GUI[name], not through the factory, because the factory knows
  // nothing of ProbeElement. UpdateWorld(true) works out the world position before any input is
  // processed, as the hit area is placed around it.
  std::shared_ptr<ProbeElement> Make(const std::string& name) {
    const Lua::StackValue entry = Lua::State::Instance().GetGlobal("GUI")[name];
    auto e = std::make_shared<ProbeElement>(entry, &events_);
    e->UpdateWorld(true);
    return e;
  }
  // A frame with the mouse at (x, y), then the elements processed in order.
  void Process(float x, float y, std::initializer_list<Gui::Element*> elements,
               bool key_down = false, bool key_up = false) {
    // The list is cleared for each frame, so a test sees just the events of its latest Process
    // call. The Plays counts are not cleared here and add up over the test.
    Frame(x, y, key_down, key_up);
    events_.clear();
    for (Gui::Element* e : elements) e->ProcessInput();
  }
  // Leaves out the ":process" entries, which come whether or not the mouse did anything, so that
  // tests can compare only covers, uncovers, downs, ups and callback entries.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const std::string& e : events_)
      if (e.find(":process") == std::string::npos) out.push_back(e);
    return out;
  }

  std::vector<std::string> events_;
};

using Strings = std::vector<std::string>;

// The area is half open. With centre 100 and width 20 it runs from 90 to 110, so 90 hits and 110
// does not; with height 10 it runs from 95 to 105 in the same way.
TEST_F(GuiElementTest, TheLeftAndTopEdgesAreInsideTheRightAndBottomOnesOutside) {
  struct Case {
    float x, y;
    bool inside;
  } const cases[] = {
      {90, 95, true},    {109.99f, 104.99f, true}, {100, 100, true},     {110, 100, false},
      {100, 105, false}, {89.99f, 100, false},     {100, 94.99f, false}, {110, 105, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // Each case gets a new element, because the first call of an element never hits. One that was
    // reused would bring its hit area and covered state along from the case before.
    const auto e = Make("b");
    Process(c.x, c.y, {e.get()});
    EXPECT_FALSE(e->IsCovered()) << "the first call never hits";
    Process(c.x, c.y, {e.get()});
    EXPECT_EQ(e->IsCovered(), c.inside);
  }
  const auto flat = Make("flat");
  // With height 0 the top and the bottom are both 100, and no y is at least 100 and also below
  // 100. The later calls show that the miss is not just the one of the first call.
  for (int i = 0; i < 3; ++i) Process(100, 100, {flat.get()});
  EXPECT_FALSE(flat->IsCovered());
}

TEST_F(GuiElementTest, TheFirstCallNeverCoversAndTheSecondDoes) {
  const auto e = Make("a");
  Process(100, 100, {e.get()});
  EXPECT_EQ(Events(), Strings());
  EXPECT_EQ(Plays("cover.wav"), 0);
  Process(100, 100, {e.get()});
  EXPECT_EQ(Events(), Strings({"a:cover"}));
  EXPECT_EQ(Plays("cover.wav"), 1);
  // Moving within the area is no new entry: neither the cover hook nor its sound comes again. Only
  // the change from covered to uncovered at x = 300 gives the next event.
  Process(101, 100, {e.get()});
  EXPECT_EQ(Events(), Strings());
  Process(300, 100, {e.get()});
  EXPECT_EQ(Events(), Strings({"a:uncover"}));
  EXPECT_EQ(Plays("uncover.wav"), 1);
  EXPECT_EQ(Plays("cover.wav"), 1);
}

TEST_F(GuiElementTest, TheEventsComeInTheirOrderWithTheirSounds) {
  const auto e = Make("a");
  Process(0, 0, {e.get()});
  // Pressed elsewhere, moved over and released there: covered, then up without down.
  Process(0, 0, {e.get()}, true);
  // The press went down while the mouse was at (0, 0), outside the element, and this frame has no
  // key edge of its own. Being held is not enough for a down event, so only the cover is seen.
  Process(100, 100, {e.get()});
  EXPECT_EQ(Events(), Strings({"a:cover"}));
  // The up event asks only that the element is covered when the button is released. Code that
  // hangs on the up hook must not take it that a down came before.
  Process(100, 100, {e.get()}, false, true);
  EXPECT_EQ(Events(), Strings({"a:up"}));
  EXPECT_EQ(Plays("up.wav"), 1);
  EXPECT_EQ(Plays("down.wav"), 0);

  // Entering and pressing in one frame: covered, then down.
  Process(0, 0, {e.get()});
  Process(100, 100, {e.get()}, true);
  EXPECT_EQ(Events(), Strings({"a:cover", "a:down"}));
  EXPECT_EQ(Plays("down.wav"), 1);

  // Both edges in one snapshot: down, then up, in that call.
  Process(100, 100, {e.get()}, false, true);
  // The snapshot is set by hand and ProcessInput is called directly, because Process would begin
  // another frame with its own key state and lose the two edges.
  Input::SetKeyForTests(1, true, true, false);
  events_.clear();
  e->ProcessInput();
  EXPECT_EQ(Events(), Strings({"a:down", "a:up"}));
}

TEST_F(GuiElementTest, OverlappingElementsBothSeeTheMouseAndHiddenOnesToo) {
  const auto a = Make("a");
  const auto b = Make("b");
  b->SetVisible(false);
  b->SetActive(false);
  Process(100, 100, {a.get(), b.get()});
  Process(100, 100, {a.get(), b.get()}, true);
  // No element takes the mouse away from another one: a gets all its events, then b gets the same
  // ones, in the order of processing. Being hidden and inactive does not keep b from them.
  EXPECT_EQ(Events(), Strings({"a:cover", "a:down", "b:cover", "b:down"}));
  Process(100, 100, {a.get(), b.get()}, false, true);
  EXPECT_EQ(Events(), Strings({"a:up", "b:up"}));
}

TEST_F(GuiElementTest, TheHitAreaFollowsAMovingElementOneCallLate) {
  const auto e = Make("b");
  Process(100, 100, {e.get()});
  Process(100, 100, {e.get()});
  ASSERT_TRUE(e->IsCovered());
  e->SetPosition(300, 100, false);
  e->UpdateWorld(true);
  // This call still tests against the old area, x from 90 to 110, so the mouse at 300 is outside
  // and the element is uncovered. The next call tests against the area round the new place, from
  // 290 to 310.
  Process(300, 100, {e.get()});
  EXPECT_FALSE(e->IsCovered());
  Process(300, 100, {e.get()});
  EXPECT_TRUE(e->IsCovered());
  EXPECT_EQ(e->GetHitRect().x1, 290.0f);
  EXPECT_EQ(e->GetHitRect().y2, 105.0f);
}

TEST_F(GuiElementTest, ACoverCursorIsPushedOnEnteringAndOnePoppedOnLeaving) {
  // The cursor pushed first stands for whatever was shown before. Depth 2 and then 1 shows that
  // the element removes its own cursor and leaves this one on the stack.
  CursorStack::Push("c_menu");
  const auto hand = Make("hand");
  const auto plain = Make("b");
  Process(100, 100, {hand.get()});
  Process(100, 100, {hand.get()});
  ASSERT_EQ(CursorStack::GetDepth(), 2);
  EXPECT_EQ(CursorStack::GetTop()->system_cursor_id, 32649);
  Process(0, 0, {hand.get()});
  EXPECT_EQ(CursorStack::GetDepth(), 1);
  EXPECT_EQ(CursorStack::GetTop()->system_cursor_id, 32512);

  // Two calls over the element cover it and the third, at x = 0, uncovers it. As it has no cover
  // cursor it pushed nothing, so leaving must pop nothing, or c_menu would be lost.
  for (int i = 0; i < 3; ++i) Process(i == 2 ? 0 : 100, 100, {plain.get()});
  EXPECT_EQ(CursorStack::GetDepth(), 1);
}

TEST_F(GuiElementTest, CallbacksRunBeforeTheHooksAndCanBeReplacedFromInside) {
  const auto e = Make("b");
  e->SetCoverCallback([this](Gui::Element& el) { events_.push_back("cb:cover:" + el.GetName()); });
  // The handle is captured by reference, since a copy stored in the element's own callback would
  // make the element own itself. The callback is replaced while it runs, and the uncover hook must
  // still follow it.
  e->SetUncoverCallback([this, &e](Gui::Element&) {
    events_.push_back("cb:uncover");
    e->SetUncoverCallback(Gui::ElementCallback());
  });
  Process(100, 100, {e.get()});
  Process(100, 100, {e.get()});
  EXPECT_EQ(Events(), Strings({"cb:cover:b", "b:cover"}));
  Process(0, 0, {e.get()});
  EXPECT_EQ(Events(), Strings({"cb:uncover", "b:uncover"}));
  Process(100, 100, {e.get()});
  Process(0, 0, {e.get()});
  EXPECT_EQ(Events(), Strings({"b:uncover"}));
}

TEST_F(GuiElementTest, AnElementThatIsNotProcessedKeepsItsStateAndOnlyButtonsSetTheFlag) {
  const auto e = Make("hand");
  CursorStack::Push("c_menu");
  Process(100, 100, {e.get()});
  Process(100, 100, {e.get()});
  EXPECT_TRUE(e->IsCovered());
  EXPECT_FALSE(Gui::IsButtonCovered());
  // The mouse is now at (0, 0), but without ProcessInput nothing compares it with the hit area.
  // The element stays covered and its cursor stays on the stack until it is processed again.
  Frame(0, 0);
  Frame(0, 0);
  EXPECT_TRUE(e->IsCovered());
  EXPECT_EQ(CursorStack::GetDepth(), 2);
}

}  // namespace
}  // namespace qelt_engine
