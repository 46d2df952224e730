// The screen registry and the game's frame, input and render dispatch: the screen list against the
// fixed orders, the dispatch in them, the exclusive screens, focus, the exit and window-mode
// callbacks, the cursor and the developer keys.
#include "game/base/screen_flags.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "game/app/screen_list.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/timers.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_booking.h"
#include "game/level/level_stats.h"
#include "game/menus/options_window.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

using Call = std::pair<int, HandlerKind>;
// Handler calls in the order they were traced. Frame16 empties the list before each frame and Ran
// filters it by kind, so a test sees one frame at a time.
std::vector<Call> g_calls;
// Optional hook that runs inside the trace, which lets a test close a screen or wish for a cursor
// in the middle of a frame. Empty means no hook.
std::function<void(ScreenId, HandlerKind)> g_on_call;

// The call is noted before the hook runs, so a hook that closes screens can't remove the entry of
// the call it was run for.
void Record(ScreenId id, HandlerKind kind) {
  g_calls.emplace_back(static_cast<int>(id), kind);
  if (g_on_call) g_on_call(id, kind);
}

class ScreensTest : public tolvarin_test::ShellTest {
 protected:
  // Wires the game's real frame, render, focus, exit and window-mode functions into the engine, so
  // the tests drive the same dispatch as the game. The call list is emptied after the base set-up,
  // so nothing that ran there counts towards a test.
  void SetUp() override {
    frame_func_ = GameFrame;
    qelt_engine::Core::SetRenderFunc(GameRender);
    qelt_engine::Core::SetFocusLostFunc(OnFocusLost);
    qelt_engine::Core::SetFocusGainFunc(OnFocusGain);
    qelt_engine::Core::SetExitFunc(OnExitRequest);
    qelt_engine::Core::SetModeSwitchFunc(OnWindowModeRequest);
    tolvarin_test::ShellTest::SetUp();
    InitKeyBindings();
    g_calls.clear();
    g_on_call = nullptr;
    SetHandlerTraceForTests(Record);
  }
  // The hook goes first: a test's lambda may capture its locals by reference, and those are gone
  // once the test body has returned. A handler traced during the base tear-down would otherwise
  // reach through them.
  void TearDown() override {
    g_on_call = nullptr;
    tolvarin_test::ShellTest::TearDown();
  }

  // The screens whose handlers of a kind ran in the last frame, in their order.
  static std::vector<int> Ran(HandlerKind kind) {
    std::vector<int> ids;
    for (const Call& c : g_calls)
      if (c.second == kind) ids.push_back(c.first);
    return ids;
  }
  // One frame of 16 ms with a fresh call list. The play time tests count on this length.
  void Frame16() {
    g_calls.clear();
    Frame(16);
  }
  // Starts at id 0, although the screen list holds only ids above 0, so every flag slot is set.
  static void OpenAll() {
    for (int id = 0; id < kScreenCount; ++id) OpenScreen(static_cast<ScreenId>(id));
  }
  // Takes plain ids so that the lists a test opens and the lists it expects from Ran read alike.
  static void Open(std::initializer_list<int> ids) {
    for (const int id : ids) OpenScreen(static_cast<ScreenId>(id));
  }
  static std::vector<int> Ids(FixedList<int> order) {
    return std::vector<int>(order.begin(), order.end());
  }
  static bool Has(const std::vector<int>& ids, int id) {
    for (const int v : ids)
      if (v == id) return true;
    return false;
  }
};

TEST_F(ScreensTest, OpenAndCloseSetAndClearAllThreeFlags) {
  OpenScreen(ScreenId::Credits);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Credits));
  EXPECT_TRUE(IsScreenInputOn(ScreenId::Credits));
  EXPECT_TRUE(IsScreenUpdateOn(ScreenId::Credits));
  EXPECT_TRUE(IsScreenRenderOn(ScreenId::Credits));
  EXPECT_FALSE(IsScreenOpen(ScreenId::Confirm));
  CloseScreen(ScreenId::Credits);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Credits));
  EXPECT_FALSE(IsScreenRenderOn(ScreenId::Credits));
  // Clearing starts from every flag set, so a slot that ClearScreens missed would show up here.
  OpenAll();
  ClearScreens();
  for (int id = 0; id < kScreenCount; ++id) EXPECT_FALSE(IsScreenOpen(static_cast<ScreenId>(id)));
}

TEST_F(ScreensTest, EveryScreenInTheOrdersHasAnEntryAndEveryEntryIsInTheOrders) {
  std::set<int> listed;
  for (const ScreenEntry& entry : ScreenList()) {
    const int id = static_cast<int>(entry.id);
    EXPECT_TRUE(id > 0 && id < kScreenCount) << id;
    EXPECT_TRUE(listed.insert(id).second) << "screen " << id << " listed twice";
  }
  std::vector<int> inputs = Ids(InputOrder());
  const std::vector<int> exclusive = Ids(ExclusiveInputScreens());
  for (const int id : exclusive)
    EXPECT_FALSE(Has(inputs, id)) << "screen " << id << " takes input on its own";
  // The exclusive screens are kept out of the input order, so they are added here. Only both
  // together can equal the whole screen list.
  inputs.insert(inputs.end(), exclusive.begin(), exclusive.end());
  const struct {
    const char* what;
    std::vector<int> order;
  } orders[] = {{"input", inputs}, {"update", Ids(UpdateOrder())}, {"render", Ids(RenderOrder())}};
  for (const auto& o : orders) {
    SCOPED_TRACE(o.what);
    const std::set<int> in_order(o.order.begin(), o.order.end());
    // A set swallows duplicates, so the sizes are compared first: an order of 2, 29, 2 would give
    // a set of two against three entries.
    EXPECT_EQ(in_order.size(), o.order.size()) << "a screen twice in one order";
    EXPECT_EQ(in_order, listed);
  }
}

TEST_F(ScreensTest, UpdatesAndRendersRunInTheirFixedOrders) {
  OpenAll();
  Frame16();
  EXPECT_EQ(Ran(HandlerKind::Update), Ids(UpdateOrder()));
  // The upgrade choice has no render of its own (the hero mode draws it).
  std::vector<int> renders;
  for (const int id : RenderOrder())
    if (id != static_cast<int>(ScreenId::Upgrades)) renders.push_back(id);
  EXPECT_EQ(Ran(HandlerKind::Render), renders);
  // The inputs come first in the frame, the renders after all updates.
  ASSERT_FALSE(g_calls.empty());
  EXPECT_EQ(g_calls.front().second, HandlerKind::Input);
  EXPECT_EQ(g_calls.back().second, HandlerKind::Render);
}

TEST_F(ScreensTest, InputsRunInTheirFixedOrder) {
  OpenAll();
  // Both exclusive screens have to be closed, since either one alone would take the input away
  // from the whole fixed order.
  CloseScreen(ScreenId::BuildInfo);
  CloseScreen(ScreenId::CloseRequest);
  Frame16();
  EXPECT_EQ(Ran(HandlerKind::Input), Ids(InputOrder()));
}

TEST_F(ScreensTest, TheBuildStampThenTheCloseRequestTakeAllInput) {
  // The ids are the main menu (2), the city map (29), the build stamp (47) and the close request
  // (22). Only input is exclusive: all four still update and render, each kind in its own order,
  // with the close request updated first and drawn last.
  Open({2, 29, 47, 22});
  Frame16();
  EXPECT_EQ(Ran(HandlerKind::Input), std::vector<int>{47});
  EXPECT_EQ(Ran(HandlerKind::Update), (std::vector<int>{22, 2, 47, 29}));
  EXPECT_EQ(Ran(HandlerKind::Render), (std::vector<int>{29, 2, 47, 22}));

  CloseScreen(ScreenId::BuildInfo);
  Frame16();
  EXPECT_EQ(Ran(HandlerKind::Input), std::vector<int>{22});

  CloseScreen(ScreenId::CloseRequest);
  Frame16();
  EXPECT_EQ(Ran(HandlerKind::Input), (std::vector<int>{2, 29}));
}

TEST_F(ScreensTest, AHandlerThatClosesAScreenStopsItsLaterHandlersInTheSameFrame) {
  Open({2, 29});
  // The main menu's input comes before the city map's. Closing the map there must cost it both its
  // input and its update in this frame, so the flags have to be looked at as each handler's turn
  // comes, not once at the start of the frame.
  g_on_call = [](ScreenId id, HandlerKind kind) {
    if (id == ScreenId::MainMenu && kind == HandlerKind::Input) CloseScreen(ScreenId::CityMap);
  };
  Frame16();
  EXPECT_EQ(Ran(HandlerKind::Input), std::vector<int>{2});
  EXPECT_EQ(Ran(HandlerKind::Update), std::vector<int>{2});
}

TEST_F(ScreensTest, WithoutFocusNoInputAndTheComicsStandStill) {
  // Of the three screens only the comics (23) lose their update without focus. All three are still
  // drawn, and all inputs stop.
  Open({2, 23, 29});
  hge_->SetFocus(false);
  EXPECT_TRUE(FocusLostFlag);
  Frame16();
  EXPECT_EQ(Ran(HandlerKind::Input), std::vector<int>{});
  EXPECT_EQ(Ran(HandlerKind::Update), (std::vector<int>{2, 29}));
  EXPECT_EQ(Ran(HandlerKind::Render), (std::vector<int>{29, 2, 23}));

  hge_->SetFocus(true);
  EXPECT_FALSE(FocusLostFlag);
  Frame16();
  EXPECT_EQ(Ran(HandlerKind::Input), (std::vector<int>{2, 23, 29}));
  EXPECT_EQ(Ran(HandlerKind::Update), (std::vector<int>{2, 23, 29}));
}

// The timer is held only with the level open, not paused and no tip showing. The last three cases
// each break one of these conditions.
TEST_F(ScreensTest, LosingTheFocusHoldsTheLevelTimerOnlyInARunningLevel) {
  struct Case {
    bool level, paused, tip;
    bool held;
  };
  const Case cases[] = {
      {true, false, false, true},
      {true, true, false, false},
      {true, false, true, false},
      {false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << c.paused << c.tip);
    ClearScreens();
    if (c.level) OpenScreen(ScreenId::Level);
    if (c.tip) OpenScreen(ScreenId::Tip);
    LevelPausedFlag = c.paused;
    _G_INT_TIMER::focus_pause = false;
    OnFocusLost();
    EXPECT_EQ(_G_INT_TIMER::focus_pause, c.held);
    // The hold is set by hand to see whether gaining the focus releases it. It does so only under
    // the condition that set it: in the first case the flag turns false, in the other three it
    // stays true.
    _G_INT_TIMER::focus_pause = true;
    OnFocusGain();
    EXPECT_EQ(_G_INT_TIMER::focus_pause, !c.held);
  }
}

TEST_F(ScreensTest, TheWindowClosesAtOnceOutsideALevelWithTheLevelsEarningsGivenBack) {
  CurrentProfile.gold = 100;
  // The snapshot has to be armed between the two amounts: it keeps the 100, and the exit puts that
  // back in place of the 150 and disarms it.
  ArmLevelSnapshot();
  CurrentProfile.gold = 150;
  OpenScreen(ScreenId::MainMenu);
  EXPECT_TRUE(OnExitRequest());
  EXPECT_EQ(CurrentProfile.gold, 100);
  EXPECT_FALSE(CurrentLevel.snapshot_armed);
  EXPECT_FALSE(IsScreenOpen(ScreenId::CloseRequest));
}

TEST_F(ScreensTest, InALevelTheCloseRequestDialogAsksFirst) {
  OpenScreen(ScreenId::Level);
  // False keeps the window open. The request is answered by the dialog instead.
  EXPECT_FALSE(OnExitRequest());
  EXPECT_TRUE(IsScreenOpen(ScreenId::CloseRequest));
  EXPECT_FALSE(hge_->StepFrame()) << "the game goes on";
  // Asked again while the dialog shows: the window closes.
  EXPECT_TRUE(OnExitRequest());

  // Its cancel key answers no.
  CloseScreen(ScreenId::CloseRequest);
  // The dialog was closed, so this request counts as a first one again and reopens it.
  EXPECT_FALSE(OnExitRequest());
  hge_->KeyDown(platform::HGEK_ESCAPE);
  Frame16();
  hge_->KeyUp(platform::HGEK_ESCAPE);
  Frame16();
  EXPECT_FALSE(IsScreenOpen(ScreenId::CloseRequest));
  EXPECT_TRUE(IsScreenOpen(ScreenId::Level));
}

TEST_F(ScreensTest, InALevelOverTheLogoScreenTheGameQuitsAtOnce) {
  Open({1, 13});
  // The answer is false as in a plain level, but no dialog opens. The quit shows only in the next
  // StepFrame, which returns true when the loop is to end.
  EXPECT_FALSE(OnExitRequest());
  EXPECT_FALSE(IsScreenOpen(ScreenId::CloseRequest));
  EXPECT_TRUE(hge_->StepFrame()) << "the engine's quit flag ends the loop";
}

TEST_F(ScreensTest, TheWindowModeSwitchLeavesTheOptionsOpenAndNeedsARoomyDesktopForAWindow) {
  WindowedAllowed = true;
  _A5_OPTIONS::Open();
  // Lets the options window finish opening. The limit of 100 frames keeps a window that stays busy
  // from hanging the test.
  for (int i = 0; i < 100 && _A5_OPTIONS::IsBusyForTests(); ++i) hge_->StepFrame();
  EXPECT_TRUE(OnWindowModeRequest());
  hge_->StepFrame();
  EXPECT_TRUE(IsScreenOpen(ScreenId::Options));
  EXPECT_FALSE(_A5_OPTIONS::IsBusyForTests()) << "the window stays";

  // The flag bars only the way from full screen into a window. The opposite switch is still
  // granted, which is why the test checks the mode before each request.
  WindowedAllowed = false;
  ASSERT_TRUE(hge_->windowed());
  EXPECT_TRUE(OnWindowModeRequest()) << "into full screen";
  qelt_engine::Core::SetFullscreen(true);
  ASSERT_FALSE(hge_->windowed());
  EXPECT_FALSE(OnWindowModeRequest()) << "into a window";
  qelt_engine::Core::SetFullscreen(false);
  EXPECT_FALSE(hge_->windowed());
}

TEST_F(ScreensTest, TheCursorChangesOnlyWhenTheWishChangesAndTheStackDoesNotGrow) {
  // The three cursors share one node and differ in their system icon, so the icon on top of the
  // stack tells which of them is applied.
  ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(
                "NODES = NODES or {}\n"
                "NODES.test_pointer = { node_data = { color = { 255, 255, 255, 255 } } }\n"
                "CURSOR = { cursor_menu = { node = 'test_pointer', system_icon = 'arrow' },\n"
                "           cursor_olive = { node = 'test_pointer', system_icon = 'cross' },\n"
                "           cursor_hand = { node = 'test_pointer', system_icon = 'hand' } }"),
            0);
  namespace CursorStack = qelt_engine::CursorStack;
  const auto top_icon = [] { return CursorStack::GetTop()->system_cursor_id; };
  // As the start-up leaves it.
  CursorStack::Push("cursor_menu");
  const int start_depth = CursorStack::GetDepth();

  OpenScreen(ScreenId::MainMenu);
  const char* wish = nullptr;
  bool covered = false;
  // The wish and the covered flag are set anew during each frame's updates. The main menu is open
  // so that there is an update to run this hook.
  g_on_call = [&](ScreenId, HandlerKind kind) {
    if (kind != HandlerKind::Update) return;
    if (wish != nullptr) SetFrameCursor(wish);
    qelt_engine::Gui::SetButtonCovered(covered);
  };
  Frame16();
  EXPECT_EQ(CursorStack::GetDepth(), start_depth) << "cursor_menu is on already";

  wish = "cursor_olive";
  Frame16();
  EXPECT_EQ(AppliedCursorName, "cursor_olive");
  EXPECT_EQ(top_icon(), CursorStack::FindSystemCursorIcon("cross"));
  const int depth = CursorStack::GetDepth();
  // The first change adds one entry to the stack. The same wish in the next frame must add none.
  EXPECT_EQ(depth, start_depth + 1);
  Frame16();
  EXPECT_EQ(CursorStack::GetDepth(), depth);

  // A button under the mouse wins over any wish.
  covered = true;
  Frame16();
  EXPECT_EQ(AppliedCursorName, "cursor_hand");
  EXPECT_EQ(top_icon(), CursorStack::FindSystemCursorIcon("hand"));
  covered = false;

  // A frame without a wish and without a covered button falls back to cursor_menu.
  wish = nullptr;
  Frame16();
  EXPECT_EQ(AppliedCursorName, "cursor_menu");
  EXPECT_EQ(top_icon(), CursorStack::FindSystemCursorIcon("arrow"));

  // Hovering on and off a button a hundred times leaves the stack as deep as one change did.
  for (int i = 0; i < 100; ++i) {
    covered = i % 2 == 0;
    Frame16();
  }
  // The last round (i = 99) ends off the button, with cursor_menu wished for again, yet the depth
  // is still start_depth + 1: later changes take the place of the top entry and don't pile up.
  EXPECT_EQ(CursorStack::GetDepth(), depth);
}

TEST_F(ScreensTest, DeveloperKeysToggleTheFrameRateAndTheDebugTimerWithoutCheats) {
  DebugFlags.is_cheats = false;
  // Holds Shift and the key, then taps Right. The last frame runs with all keys up, so the next
  // combo starts from a clean keyboard state.
  const auto combo = [this](int key) {
    hge_->KeyDown(platform::HGEK_SHIFT);
    hge_->KeyDown(key);
    hge_->KeyDown(platform::HGEK_RIGHT);
    Frame16();
    hge_->KeyUp(platform::HGEK_RIGHT);
    Frame16();
    hge_->KeyUp(key);
    hge_->KeyUp(platform::HGEK_SHIFT);
    Frame16();
  };
  combo('F');
  EXPECT_TRUE(DebugFlags.is_show_fps);
  combo('Z');
  EXPECT_TRUE(DebugFlags.is_dbg_timer);
  EXPECT_TRUE(DebugFlags.is_show_fps);
  // The second press switches the frame rate off again. The flag is false from here on, so the try
  // without Shift below would show a toggle as true.
  combo('F');
  EXPECT_FALSE(DebugFlags.is_show_fps);

  // Without Shift nothing happens.
  hge_->KeyDown('F');
  hge_->KeyDown(platform::HGEK_RIGHT);
  Frame16();
  hge_->KeyUp(platform::HGEK_RIGHT);
  Frame16();
  EXPECT_FALSE(DebugFlags.is_show_fps);
}

TEST_F(ScreensTest, TheFrameRateTextShowsTheRateWhileSwitchedOn) {
  // The node exists from the first frame, so its empty text comes from the switch being off and
  // not from a lack of a node.
  FpsTextNode = std::make_shared<qelt_engine::TextNode>();
  Frame16();
  EXPECT_EQ(FpsTextNode->GetText(), L"");
  DebugFlags.is_show_fps = true;
  Frame16();
  EXPECT_EQ(hge_->Timer_GetFPS(), 61);
  EXPECT_EQ(FpsTextNode->GetText(), L"61");
}

TEST_F(ScreensTest, F2SavesASnapshotOnRelease) {
  hge_->KeyDown(platform::HGEK_F2);
  Frame16();
  // The key is down but not yet released, so nothing is saved yet.
  EXPECT_EQ(hge_->snapshots_taken(), 0);
  hge_->KeyUp(platform::HGEK_F2);
  Frame16();
  EXPECT_EQ(hge_->snapshots_taken(), 1);

  // Not while the window has no focus.
  hge_->SetFocus(false);
  hge_->KeyDown(platform::HGEK_F2);
  Frame16();
  hge_->KeyUp(platform::HGEK_F2);
  Frame16();
  EXPECT_EQ(hge_->snapshots_taken(), 1);
}

TEST_F(ScreensTest, EveryFrameCountsPlayTimeAndTheTick) {
  for (int i = 0; i < 3; ++i) Frame16();
  // Three frames of 16 ms make 48. The tick is on in the third frame and off again in the fourth.
  EXPECT_EQ(CareerPlayTimeMs(), 48);
  EXPECT_TRUE(IsTickFrame());
  Frame16();
  EXPECT_FALSE(IsTickFrame());
}

TEST_F(ScreensTest, PlayTimeStopsAtTheLargestCountInsteadOfTurningNegative) {
  // Starting 20 below the limit, the first frame adds 16 and leaves 4 to go. The second would pass
  // the limit by 12, so the count stops at the maximum; a plain int addition would overflow, which
  // C++ leaves undefined.
  CurrentProfile.stat_playtime = std::numeric_limits<int>::max() - 20;
  Frame16();
  EXPECT_EQ(CurrentProfile.stat_playtime, std::numeric_limits<int>::max() - 4);
  Frame16();
  EXPECT_EQ(CurrentProfile.stat_playtime, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tolvarin
