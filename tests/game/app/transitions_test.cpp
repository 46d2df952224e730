// The screen transitions: the two phases and their nodes, dropped requests, input held back while
// the picture is covered, the quit ending the loop in its switch frame, nodes that cannot hold a
// transition up, and each id's screen switch: the calls it makes into the stand-ins and the screen
// flags, in their order, and what the real screens it opens or closes show afterwards.
#include "game/base/transition_request.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/heroes/hero_win.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/minigames/hidden_object.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/trophies/trophies_screen.h"
#include "game/trophies/trophy_tracker.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

using T = TransitionId;

// One entry per traced handler call, in call order: the screen's number and the kind of handler.
// The fixture empties it before each test, and a test empties it again when it wants to count from
// a later point.
std::vector<std::pair<int, HandlerKind>> g_handlers;
void RecordHandler(ScreenId id, HandlerKind kind) {
  g_handlers.emplace_back(static_cast<int>(id), kind);
}

// Runs the game's own frame and render functions under the shell fixture, so a test can step
// through a transition frame by frame. Transition nodes come from the Lua tables NODES and FX,
// which start empty; a test that needs a cover lasting some time calls DefineNodes or SetNode
// first.
class TransitionsTest : public tolvarin_test::ShellTest {
 protected:
  void SetUp() override {
    frame_func_ = GameFrame;
    qelt_engine::Core::SetRenderFunc(GameRender);
    tolvarin_test::ShellTest::SetUp();
    InitKeyBindings();
    InitTransitions();
    // Emptied before the trace is hooked up, so that a test counts only the handlers its own
    // frames run.
    g_handlers.clear();
    SetHandlerTraceForTests(RecordHandler);
    // The engine's interpreter lives as long as the process: no test's nodes may reach another.
    RunLua("NODES = {}; FX = {}");
  }
  // The tables are emptied here as well as in SetUp: SetUp guards this test against leftovers, and
  // this guards whatever runs later in the same process.
  void TearDown() override {
    RunLua("NODES = {}; FX = {}");
    tolvarin_test::ShellTest::TearDown();
  }

  // ASSERT_EQ needs a function returning void, and it leaves only this helper: after a script
  // error the test is marked failed but goes on with its next statement. The script text is
  // streamed into the message to show which one it was.
  static void RunLua(const std::string& text) {
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(text), 0) << text;
  }

  // Every transition node as an empty node whose FX ends after its phase's time.
  static void DefineNodes(int covering_ms, int revealing_ms) {
    // The lifetime is in milliseconds. With stopflags = 1 and no restarts the FX runs once and
    // ends, which is what makes a node hold its phase.
    RunLua("FX.test_cover = { stopflags = 1, lifetime = " + std::to_string(covering_ms) +
           ", pos = { 0, 0, 0, 0 } }");
    RunLua("FX.test_reveal = { stopflags = 1, lifetime = " + std::to_string(revealing_ms) +
           ", pos = { 0, 0, 0, 0 } }");
    // The grouping of the two fade nodes fits the quit, which covers with trans_fadein, and the
    // start-up, which reveals with trans_fadeout. The chapter-end and game-end transitions use
    // them the other way round, so there covering_ms would time the reveal. With equal times, as
    // the tests here pass, it makes no difference.
    const char* const covering[] = {"trans_cloud_start_3", "trans_cloud_start_3_loading",
                                    "trans_menumap_start", "trans_fadein"};
    const char* const revealing[] = {"trans_cloud_end_3", "trans_cloud_end_3_loading",
                                     "trans_menumap_end", "trans_fadeout"};
    for (const char* name : covering) SetNode(name, "test_cover");
    for (const char* name : revealing) SetNode(name, "test_reveal");
  }
  // An empty fx leaves the key out of the node altogether, which is a different case from naming
  // an FX that FX does not define. Both strings go into single-quoted Lua text unescaped, so they
  // must not contain a quote or a backslash.
  static void SetNode(const std::string& name, const std::string& fx) {
    RunLua(
        "NODES['" + name + "'] = { type = 0, " + (fx.empty() ? "" : "fx = '" + fx + "', ") +
        "node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }");
  }

  // Frames until the covering phase is over; the number run, or -1 after 100.
  int FramesWhileClosing() {
    // The frame runs before the check, so the result counts the frame that makes the switch and is
    // at least 1. The limit keeps a stuck transition from hanging the test: the -1 then fails the
    // caller's comparison.
    for (int n = 1; n <= 100; ++n) {
      Frame(16);
      if (!IsTransitionClosing()) return n;
    }
    return -1;
  }
  // Counts up to and including the frame that ends the transition. Called right after
  // StartTransition it spans both phases; called while revealing, only what is left. If the
  // transition is already over it still runs one frame and returns 1, so callers may test for a
  // result above 0 without knowing which case they have.
  int FramesWhileRunning() {
    for (int n = 1; n <= 100; ++n) {
      Frame(16);
      if (!IsTransitionRunning()) return n;
    }
    return -1;
  }
  // Takes the plain number, as g_handlers stores it, and counts since the list was last cleared.
  static int InputsOf(int screen) {
    int n = 0;
    for (const auto& call : g_handlers)
      if (call.first == screen && call.second == HandlerKind::Input) ++n;
    return n;
  }
  static int UpdatesOf(int screen) {
    int n = 0;
    for (const auto& call : g_handlers)
      if (call.first == screen && call.second == HandlerKind::Update) ++n;
    return n;
  }
};

// Follows one transition through its whole course and checks three things side by side: the phase,
// the screen flags, and which handlers the screens got.
TEST_F(TransitionsTest, CoversThenSwitchesThenRevealsWithTheScreensInputHeldBackOnlyWhileCovered) {
  DefineNodes(100, 100);
  OpenScreen(ScreenId::Trophies);
  StartTransition(T::TrophiesToMenu);
  EXPECT_TRUE(IsTransitionRunning());
  EXPECT_TRUE(IsTransitionClosing());
  // The id is the enumerator's number. It is set as soon as the request is accepted and stays the
  // same through the reveal, as the second check below shows; only the end puts it back to -1.
  EXPECT_EQ(GetTransitionId(), 23);

  // 100 ms at 16.5 ms a frame: the FX ends in the render of the 7th frame and the 8th switches.
  EXPECT_EQ(FramesWhileClosing(), 8);
  // No input in the 8 frames, but 7 updates: the 8th frame switches before the screens are
  // updated, so the trophies screen is already closed when its turn would come.
  EXPECT_EQ(InputsOf(25), 0);
  EXPECT_EQ(UpdatesOf(25), 7);  // the screens go on updating under the cover
  EXPECT_TRUE(IsTransitionRunning());
  EXPECT_EQ(GetTransitionId(), 23);
  // The switch has happened by now although the transition still runs: the new screens are up
  // before the reveal has finished.
  EXPECT_FALSE(IsScreenOpen(ScreenId::Trophies));
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));

  // Drops what the covering frames and the switch frame recorded, so the main menu's count below
  // is that of a single frame.
  g_handlers.clear();
  Frame(16);
  EXPECT_EQ(InputsOf(2), 1);  // revealing: input flows again
  // The reveal's FX is drawn first in the switch frame, the 8th, and needs 7 renders of 16.5 ms to
  // pass 100 ms, so it ends in the render of the 14th. The 15th frame notices. Frame 9 was run
  // just above, which leaves 10 to 15, six frames.
  EXPECT_EQ(FramesWhileRunning(), 6);
  EXPECT_EQ(GetTransitionId(), -1);
}

// Dropped means neither queued nor swapped in: the first request keeps its id, makes its own
// switch, and nothing of the second shows up once the first has ended.
TEST_F(TransitionsTest, ARequestWhileOneRunsIsDroppedInEitherPhase) {
  DefineNodes(100, 100);
  OpenScreen(ScreenId::Level);
  StartTransition(T::LevelToTrophies);
  StartTransition(T::LevelToMap);  // covering: dropped
  EXPECT_EQ(GetTransitionId(), 31);
  ASSERT_GT(FramesWhileClosing(), 0);
  // Only the switch to the trophies from a level sets 3 here, so this shows which of the two
  // requests reached its switch.
  EXPECT_EQ(TrophiesOrigin, 3);

  StartTransition(T::LevelToMap);  // revealing: dropped too
  EXPECT_EQ(GetTransitionId(), 31);
  EXPECT_FALSE(IsTransitionClosing());
  ASSERT_GT(FramesWhileRunning(), 0);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Trophies));
  // Checked after the end of the transition, so it also rules out that the dropped request was
  // kept and started later.
  EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));

  // Two requests in a row from idle: only the first runs (the trophies' way back from a level end
  // while an extra level runs).
  CallLog::Start();
  // The second request arrives before a single frame has run, yet it is already too late: the
  // first one counts as running from the moment StartTransition returns.
  StartTransition(T::TrophiesToHeroMode);
  StartTransition(T::TrophiesToMapHud);
  ASSERT_GT(FramesWhileRunning(), 0);
  CallLog::Stop();
  EXPECT_TRUE(IsScreenOpen(ScreenId::HeroMode));
  EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));
  // The dropped request would have opened the city map together with the map's HUD, so both must
  // stay closed.
  EXPECT_FALSE(IsScreenOpen(ScreenId::CityMap));
}

// With no covering phase there is nothing to wait for, so the switch is made inside
// StartTransition: the loading flag is checked before a frame has run. The 8 frames are the reveal
// alone, 7 renders to pass 100 ms and one more frame to notice.
TEST_F(TransitionsTest, TheStartUpTransitionsOnlyReveal) {
  DefineNodes(100, 100);
  StartTransition(T::LoadingIn);
  EXPECT_TRUE(IsTransitionRunning());
  EXPECT_FALSE(IsTransitionClosing());
  EXPECT_TRUE(_A13_INTRO::loadingPhase);
  EXPECT_EQ(FramesWhileRunning(), 8);

  // Put back by hand, so that the check below can tell that the logos' own start does not set it.
  _A13_INTRO::loadingPhase = false;
  StartTransition(T::LogosIn);
  EXPECT_FALSE(IsTransitionClosing());
  EXPECT_FALSE(_A13_INTRO::loadingPhase);
  // Zero is a real id, which is why an idle transition reports -1 and not 0.
  EXPECT_EQ(GetTransitionId(), 0);
  EXPECT_EQ(FramesWhileRunning(), 8);
}

// Runs the engine's own loop instead of Frame, because the point is that the loop stops by itself.
// The hook notes the last frame after which the cover was still closing.
TEST_F(TransitionsTest, TheQuitTransitionEndsTheLoopInTheFrameOfItsSwitch) {
  DefineNodes(100, 100);
  OpenScreen(ScreenId::MainMenu);
  StartTransition(T::Quit);
  int last_closing = -1;
  hge_->SetFrameHook([&](int frames_run) {
    if (IsTransitionClosing()) last_closing = frames_run;
  });
  hge_->SetFrameDelta(0.0165f);
  // A ceiling, so that a quit that fails to end the loop shows as a wrong frame count and not as a
  // test that never returns.
  hge_->SetMaxFrames(100);
  // The counter is not assumed to be at zero here, so both expectations below are relative to this
  // value.
  const int start = hge_->frames_run();
  qelt_engine::Core::Start();
  // The hook refers to a local variable of this test, so it must be gone before the test returns.
  hge_->SetFrameHook(nullptr);
  // Covered after 7 frames; the 8th switches, quits and ends the transition.
  EXPECT_EQ(last_closing, start + 7);
  EXPECT_EQ(hge_->frames_run(), start + 8);
  // There is no revealing phase to wait for: the quit ends in the same frame as its switch, with
  // the id already back at -1.
  EXPECT_FALSE(IsTransitionRunning());
  EXPECT_EQ(GetTransitionId(), -1);
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));  // the quit closes nothing
}

// The trophies screen is still a placeholder: once opened, the queued trophies count as seen, or
// the map would bring the screen back after every return.
TEST_F(TransitionsTest, TheTrophiesScreenTakesTheNewTrophiesOffTheQueue) {
  _TROPHY_AGENT::TrophyQueue queue;
  queue.ids[0] = 1;
  queue.ids[1] = 2;
  queue.count = 2;
  _TROPHY_AGENT::SetNewQueue(queue);
  _A25_TREASURES::Open();
  EXPECT_FALSE(_TROPHY_AGENT::HasNew());
  _A25_TREASURES::Close();
}

// A phase waits only for an FX that is sure to end. Otherwise it is over at once, with a log line,
// so that missing or endless data cannot leave the game behind a covered picture.
TEST_F(TransitionsTest, ANodeWithoutAnFxThatEndsDoesNotHoldTheTransition) {
  // Four ways of not ending are covered: no fx key, a name that FX lacks, an FX with neither stop
  // flag nor lifetime, and one whose lifetime of 10 ms is undone by endless restarts. The timed
  // one is the counter-check.
  RunLua("FX.test_endless = { stopflags = 0, pos = { 0, 0, 0, 0 } }");
  RunLua("FX.test_forever = { stopflags = 1, lifetime = 10, restarts = -1, pos = { 0, 0, 0, 0 } }");
  RunLua("FX.test_timed = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } }");
  struct Case {
    const char* fx;  // "" for no fx key
    bool held;
  };
  const Case cases[] = {
      {"", false},
      {"test_missing_fx", false},
      {"test_endless", false},
      {"test_forever", false},
      {"test_timed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fx);
    // Covering and revealing nodes get the same FX, so one case tries both phases.
    SetNode("trans_cloud_start_3", c.fx);
    SetNode("trans_cloud_end_3", c.fx);
    // The line count below is meant per case, so the lines of the case before must go.
    hge_->ClearLogLines();
    OpenScreen(ScreenId::Comics);
    StartTransition(T::IntroToMap);
    Frame(16);
    // The switch ran in the first frame unless the cover holds.
    EXPECT_EQ(IsScreenOpen(ScreenId::MapHud), !c.held);
    // One frame is enough for both phases when neither holds, while the timed cover needs 100 ms
    // and is still closing after 16.5 ms.
    EXPECT_EQ(IsTransitionRunning(), c.held);
    // Two lines, one for the covering node and one for the revealing node.
    EXPECT_EQ(CountLogLines("has no fx that ends"), c.held ? 0 : 2);
    // Lets the timed case run to its end. In the other cases the transition is over already and
    // this merely runs one more frame.
    ASSERT_GT(FramesWhileRunning(), 0);
    // The switch opened these two. Left open, they would make the next case's check of the map's
    // HUD pass or fail for the wrong reason.
    CloseScreen(ScreenId::MapHud);
    CloseScreen(ScreenId::CityMap);
  }
}

// ---------------------------------------------------------------------------------------------
// The switches. The data has no transition nodes, so each node is an empty one without an FX and
// a transition runs from its start to its end in one UpdateTransition.

const std::string kStart = "Sound::Play(trans_cloud_start)";
// Its place in a list is part of the check: hero win to menu asks for its music after this sound,
// gallery to menu before it. The new lap and the change of player leave it out, though they still
// load their revealing node.
const std::string kEnd = "Sound::Play(trans_cloud_end)";

// Groups the ids by the nodes they load; NodesOf holds the names. StartUp and Quit have a single
// phase, the others have two.
enum class Look { StartUp, Quit, Cloud, CloudLoading, MenuMap, Fade };

// One row of the table. The test runs before, makes the transition, compares calls with the
// complete log, so that an extra call fails as much as a missing one, then compares the nodes and
// runs after. An id may have several rows when its switch depends on the screens or the profile.
struct SwitchCase {
  const char* what;
  T id;
  Look look;
  std::function<void()> before;  // screens and profile as the caller leaves them
  std::vector<std::string> calls;
  std::function<void()> after;  // checks of what the calls leave behind
};

// Raises only the screen flags, without the screens' own opening code. That is enough where a
// switch merely asks whether a screen is open.
void Open(std::initializer_list<ScreenId> ids) {
  for (const ScreenId id : ids) OpenScreen(id);
}

// The log of the switch being checked.
const std::vector<std::string>* g_switch_log = nullptr;
// Counts matching lines, not matches within a line. The pointer is null until the test sets it, so
// this may be called only from a row's after step. It looks at the live log, which then holds
// everything since the row's preparation.
int Logged(const std::string& text) {
  int n = 0;
  for (const std::string& line : *g_switch_log)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

// The main menu built and open; it asks for its music unless the guide greets the player (the
// data has no sounds, so the ask shows as a log line).
enum MenuMusic { kGreeted, kWithMusic };
// The number must match exactly: a second request for the music is as wrong as none. Only the way
// in from loading is greeted, and its list has the welcome event to go with it.
void MenuShown(MenuMusic music) {
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_NE(_A2_MAINMENU::NodesForTests().main, nullptr);
  EXPECT_EQ(Logged("sound not found [music_menu]"), music == kWithMusic ? 1 : 0);
}
// The main menu closed and its nodes let go.
void MenuGone() {
  // Both are checked because they are separate: lowering the screen's flag alone would leave the
  // nodes in memory.
  EXPECT_FALSE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_EQ(_A2_MAINMENU::NodesForTests().main, nullptr);
}

// Builds the table of expected switches. The lists are written out in full, and their order is the
// order the calls must come in, for instance closing a screen before opening the next.
std::vector<SwitchCase> SwitchCases() {
  using S = ScreenId;
  const auto none = [] {};
  const auto logo = [] { Open({S::Logo}); };
  // Opens the menu through its own code and not just by its flag, so that it has nodes for
  // MenuGone to find released.
  const auto menu = [] { _A2_MAINMENU::Open(-1); };
  // One case to a few lines reads better than one field to a line.
  // clang-format off
  return {
      {"logos in", T::LogosIn, Look::StartUp, none, {}, [] { EXPECT_FALSE(_A13_INTRO::loadingPhase); }},
      {"loading in", T::LoadingIn, Look::StartUp, none, {"Sound::PlayMusic(music_menu)"},
       [] { EXPECT_TRUE(_A13_INTRO::loadingPhase); }},
      {"logos to loading", T::LogosToLoading, Look::Cloud, [] { _A13_INTRO::logoPhase = true; },
       {kStart, kEnd, "Sound::PlayMusic(music_menu)"},
       [] {
         // Logos and loading share one screen, so this switch closes and opens nothing: it only
         // moves from one phase flag to the other.
         EXPECT_FALSE(_A13_INTRO::logoPhase);
         EXPECT_TRUE(_A13_INTRO::loadingPhase);
       }},
      {"loading to menu", T::LoadingToMenu, Look::CloudLoading, logo,
       {kStart, "CloseScreen(13)", "_M_MAIN::Open", "OpenScreen(2)", "_M_EDIP::OnMapEvent(welcome)",
        kEnd},
       [] {
         EXPECT_FALSE(IsScreenOpen(S::Logo));
         MenuShown(kGreeted);
       }},
      {"loading to intro", T::LoadingToIntro, Look::Cloud, logo,
       {kStart, "CloseScreen(13)", "_A23_COMICS::Open(intro)", kEnd},
       [] { EXPECT_FALSE(IsScreenOpen(S::Logo)); }},
      {"loading to level", T::LoadingToLevel, Look::CloudLoading, logo,
       {kStart, "CloseScreen(13)", "RestartLevelScreen", kEnd},
       [] { EXPECT_FALSE(IsScreenOpen(S::Logo)); }},
      {"quit", T::Quit, Look::Quit, none, {"Sound::StopMusic(1000)", "Core::Quit"}, none},
      {"menu to trophies", T::MenuToTrophies, Look::CloudLoading, [] { TrophiesOrigin = 9; },
       {kStart, "CloseScreen(2)", "_M_MAIN::Close", "_A25_TREASURES::Open", "TrophiesOrigin := 0",
        kEnd},
       [] { EXPECT_EQ(TrophiesOrigin, 0); }},
      {"menu to trophies, view open", T::MenuToTrophies, Look::CloudLoading, [] { Open({S::View}); },
       {kStart, "_A31_VIEW::Close", "CloseScreen(2)", "_M_MAIN::Close", "_A25_TREASURES::Open",
        "TrophiesOrigin := 0", kEnd},
       none},
      // The HUD's open marks the play begun, so the level's data loads on the first visit too.
      {"menu to map", T::MenuToMap, Look::MenuMap, menu,
       {"CloseScreen(2)", "_A3_MAP::Open", "LoadLevelData"}, MenuGone},
      {"menu to map, playing", T::MenuToMap, Look::MenuMap,
       [menu] {
         // The lambda holds its own copy of menu, since the row outlives this function's locals.
         menu();
         CurrentProfile.is_play = true;
       },
       {"CloseScreen(2)", "_A3_MAP::Open", "LoadLevelData"}, MenuGone},
      {"new lap", T::NewLapToMap, Look::Cloud,
       [] {
         // Two values that the lap's profile reset has to leave alone; the after step looks for
         // the same 4 and 1.
         CurrentProfile.castle_upgrade = 4;
         CurrentProfile.trophy[2] = 1;
         // The story has the new lap's step: the profile keeps its name.
         MapLua(kMapEventMain).DoString("ch_01_level_01_2 = {}");
       },
       {kStart, "CloseScreen(2)", "ResetProfile(false)", "_M_MAIN::Reset",
        "ApplySavePoint(ch_01_level_01_2)", "_A3_MAP::Open", "LoadLevelData"},
       [] {
         MenuGone();
         EXPECT_EQ(CurrentProfile.save_point, "ch_01_level_01_2");
         EXPECT_EQ(CurrentProfile.castle_upgrade, 4);
         EXPECT_EQ(CurrentProfile.trophy[2], 1);
       }},
      {"menu to hero mode", T::MenuToHeroMode, Look::Cloud, menu,
       {kStart, "CloseScreen(2)", "_M_MAIN::Close", "_A18_HEROMODE::Open(0)", kEnd}, MenuGone},
      {"menu to hero win", T::MenuToHeroWin, Look::Cloud, none,
       {kStart, "CloseScreen(2)", "_M_MAIN::Close", "_A49_HERO_WIN::Open(0)", "HeroWinReturn := 1",
        kEnd},
       [] { EXPECT_EQ(HeroWinReturn, 1); }},
      {"menu to gallery", T::MenuToGallery, Look::Cloud, none,
       {kStart, "CloseScreen(2)", "_M_MAIN::Close", "_A19_HEROES::Open", kEnd}, none},
      {"map to trophies", T::MapToTrophies, Look::CloudLoading, none,
       {kStart, "CloseScreen(3)", "_M_MAIN::Close", "_A25_TREASURES::Open", "TrophiesOrigin := 1",
        kEnd},
       none},
      {"map to trophies, view open", T::MapToTrophies, Look::CloudLoading, [] { Open({S::View}); },
       {kStart, "_A31_VIEW::Close", "CloseScreen(3)", "_M_MAIN::Close", "_A25_TREASURES::Open",
        "TrophiesOrigin := 1", kEnd},
       none},
      {"map to menu", T::MapToMenu, Look::MenuMap, none, {"_A3_MAP::Close", "OpenScreen(2)"},
       [] { MenuShown(kWithMusic); }},
      {"map to crash", T::MapToCrash, Look::Cloud, [] { CurrentProfile.run_minigame = "p_crash_3"; },
       {kStart, "_A3_MAP::Close", "_M_MAIN::Close", "_P_MAIN::Open(p_crash_3)", kEnd}, none},
      {"map to hero win", T::MapToHeroWin, Look::Cloud, none,
       {kStart, "CloseScreen(3)", "_M_MAIN::Close", "_A49_HERO_WIN::Open(0)", kEnd}, none},
      {"olive to hero win", T::OliveToHeroWin, Look::Cloud, none,
       {kStart, "CloseScreen(3)", "_M_MAIN::Close", "_A49_HERO_WIN::Open(1)", kEnd}, none},
      {"map to level", T::MapToLevel, Look::CloudLoading, none,
       {kStart, "_A3_MAP::Close", "_M_MAIN::Close", "OpenLevelScreen", "PlayLevelMusic",
        "StartLevelScene", kEnd},
       none},
      {"abort to menu", T::AbortToMenu, Look::Cloud, none,
       {kStart, "_A14_ABORT::ForceHide", "_A4_INGAME::ForceClose", "CloseLevelScreen",
        "_M_MAIN::Open", "OpenScreen(2)", kEnd},
       [] { MenuShown(kWithMusic); }},
      {"abort to hero mode", T::AbortToHeroMode, Look::Cloud, none,
       {kStart, "_A14_ABORT::ForceHide", "_A4_INGAME::ForceClose", "CloseLevelScreen",
        "_A18_HEROMODE::Open(2)", kEnd},
       none},
      {"intro to map", T::IntroToMap, Look::Cloud, none,
       {kStart, "_A23_COMICS::Close", "_M_MAIN::Open", "_A3_MAP::Open", kEnd}, none},
      {"menu to final", T::MenuToFinal, Look::Cloud, menu,
       {kStart, "_M_MAIN::Close", "CloseScreen(2)", "_A23_COMICS::Open(final)", kEnd}, MenuGone},
      {"trophies to menu", T::TrophiesToMenu, Look::Cloud, none,
       {kStart, "_A25_TREASURES::Close", "OpenScreen(2)", "_M_MAIN::Open", kEnd}, none},
      {"trophies to map", T::TrophiesToMap, Look::Cloud, none,
       {kStart, "_A25_TREASURES::Close", "OpenScreen(3)", "_M_MAIN::Open", kEnd}, none},
      {"trophies to map hud", T::TrophiesToMapHud, Look::Cloud, none,
       {kStart, "_A25_TREASURES::Close", "_M_MAIN::Open", "_A3_MAP::Open", kEnd}, none},
      {"trophies to level", T::TrophiesToLevel, Look::Cloud, none,
       {kStart, "_A25_TREASURES::Close", "OpenScreen(1)", kEnd}, none},
      {"trophies to in-game menu", T::TrophiesToInGameMenu, Look::Cloud, none,
       {kStart, "_A25_TREASURES::Close", "OpenScreen(1)", "OpenScreen(4)", kEnd}, none},
      {"trophies to hero mode", T::TrophiesToHeroMode, Look::Cloud, none,
       {kStart, "_A25_TREASURES::Close", "_A18_HEROMODE::Open(3)", kEnd}, none},
      {"castle to menu", T::CastleToMenu, Look::Cloud, none,
       {kStart, "_A26_CASTLE::Close", "OpenScreen(2)", "_M_MAIN::Open", kEnd}, none},
      {"level to map", T::LevelToMap, Look::Cloud, none,
       {kStart, "CloseLevelScreen", "_M_MAIN::Open", "_A3_MAP::Open", kEnd}, none},
      {"level to map, results and failed open", T::LevelToMap, Look::Cloud,
       [] { Open({S::Results, S::LevelFailed}); },
       {kStart, "_A7_RESULT::ForceClose", "_A36_LEVELFAILED::ForceHide", "CloseLevelScreen",
        "_M_MAIN::Open", "_A3_MAP::Open", kEnd},
       none},
      {"level to trophies", T::LevelToTrophies, Look::CloudLoading, none,
       {kStart, "CloseLevelScreen", "_A25_TREASURES::Open", "TrophiesOrigin := 3", kEnd}, none},
      {"level to trophies, results and failed open", T::LevelToTrophies, Look::CloudLoading,
       [] { Open({S::Results, S::LevelFailed}); },
       {kStart, "_A7_RESULT::ForceClose", "_A36_LEVELFAILED::ForceHide", "CloseLevelScreen",
        "_A25_TREASURES::Open", "TrophiesOrigin := 3", kEnd},
       none},
      {"failed to menu", T::FailedToMenu, Look::Cloud, none,
       {kStart, "_A36_LEVELFAILED::ForceHide", "CloseLevelScreen", "_M_MAIN::Open", "OpenScreen(2)",
        kEnd},
       [] { MenuShown(kWithMusic); }},
      {"failed to hero mode", T::FailedToHeroMode, Look::Cloud, none,
       {kStart, "_A36_LEVELFAILED::ForceHide", "CloseLevelScreen", "_A18_HEROMODE::Open(1)", kEnd},
       none},
      {"restart level", T::RestartLevel, Look::CloudLoading, none,
       {kStart, "CloseLevelScreen", "RestartLevelScreen", kEnd}, none},
      {"restart level, failed and in-game menu open", T::RestartLevel, Look::CloudLoading,
       [] { Open({S::LevelFailed, S::InGameMenu}); },
       {kStart, "_A36_LEVELFAILED::ForceHide", "_A4_INGAME::ForceClose", "CloseLevelScreen",
        "RestartLevelScreen", kEnd},
       none},
      {"level to trophies from the in-game menu", T::LevelToTrophies2, Look::CloudLoading, none,
       {kStart, "CloseScreen(1)", "CloseScreen(4)", "_A25_TREASURES::Open", "TrophiesOrigin := 4",
        kEnd},
       none},
      {"new player to intro", T::NewPlayerToIntro, Look::Cloud, menu,
       {kStart, "_M_MAIN::Close", "CloseScreen(2)", "_A9_PLAYERS::Close",
        "_A48_PLAYER_NEW::ForceClose", "_A23_COMICS::Open(intro)", kEnd},
       MenuGone},
      {"hidden-object level to heroes", T::IspyToHeroes, Look::Cloud,
       [] { _G_GAME_ISPY::hero_name = "hero_athena"; },
       {kStart, "CloseLevelScreen", "_A6_HEROOPEN::Open(hero_athena)", kEnd}, none},
      {"heroes to map", T::HeroesToMap, Look::Cloud, none,
       {kStart, "_A6_HEROOPEN::Close", "_M_MAIN::Open", "_A3_MAP::Open", kEnd}, none},
      {"heroes to trophies", T::HeroesToTrophies, Look::Cloud, none,
       {kStart, "_A6_HEROOPEN::Close", "_A25_TREASURES::Open", "TrophiesOrigin := 2", kEnd}, none},
      {"hero mode to menu", T::HeroModeToMenu, Look::Cloud, none,
       {kStart, "_A18_HEROMODE::Close", "OpenScreen(2)", "_M_MAIN::Open", kEnd},
       [] { MenuShown(kWithMusic); }},
      {"hero mode to level", T::HeroModeToLevel, Look::CloudLoading, none,
       {kStart, "_A18_HEROMODE::Close", "OpenLevelScreen", kEnd}, none},
      {"crash to menu", T::CrashToMenu, Look::Cloud, none,
       {kStart, "_P_MAIN::Close", "_M_MAIN::Open", "OpenScreen(2)", kEnd},
       [] { MenuShown(kWithMusic); }},
      {"crash to map", T::CrashToMap, Look::Cloud, none,
       {kStart, "_P_MAIN::Close", "_A3_MAP::Open", "_M_MAIN::Open", kEnd}, none},
      {"hero win to map", T::HeroWinToMap, Look::Cloud, none,
       {kStart, "_A49_HERO_WIN::Close", "OpenScreen(3)", "_M_MAIN::Open", "_A3_MAP::ShowPanels",
        "_A3_MAP::StartMinigameTimer(false)", kEnd, "Sound::PlayMusic(music_map)"},
       none},
      {"hero win to map, view open", T::HeroWinToMap, Look::Cloud, [] { Open({S::View}); },
       {kStart, "_A49_HERO_WIN::Close", "OpenScreen(3)", "_M_MAIN::Open", kEnd,
        "Sound::PlayMusic(music_map)"},
       none},
      {"hero win to menu", T::HeroWinToMenu, Look::Cloud, none,
       {kStart, "_A49_HERO_WIN::Close", "OpenScreen(2)", "_M_MAIN::Open", kEnd,
        "Sound::PlayMusic(music_menu)"},
       none},
      {"final to menu", T::FinalToMenu, Look::Cloud, none,
       {kStart, "_A23_COMICS::Close", "_M_MAIN::Open", "OpenScreen(2)", kEnd},
       [] { MenuShown(kWithMusic); }},
      {"hidden-object level to final", T::IspyToFinal, Look::Cloud, none,
       {kStart, "CloseLevelScreen", "_A23_COMICS::Open(final)", kEnd}, none},
      {"map to chapter end", T::MapToChapterEnd, Look::Fade, none,
       {"_A3_MAP::Close", "_M_MAIN::Close", "AutoWinLevel", "_A3_MAP::Open", "_M_MAIN::Open"},
       none},
      {"map to game end, chapter 3", T::MapToGameEnd, Look::Fade,
       [] { CurrentProfile.chapter = 3; },
       {"_A3_MAP::Close", "_M_MAIN::Close", "FinishChapter", "_A3_MAP::Open", "_M_MAIN::Open"},
       none},
      {"map to game end, chapter 7", T::MapToGameEnd, Look::Fade,
       [] { CurrentProfile.chapter = 7; },
       {"_A3_MAP::Close", "_M_MAIN::Close", "FinishGame", "_A23_COMICS::Open(final)"},
       [] {
         // The same id takes another way at chapter 7: it ends in the final comics, while chapter
         // 3 above goes back to the map. The map's two flags must therefore be down.
         EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));
         EXPECT_FALSE(IsScreenOpen(ScreenId::CityMap));
       }},
      {"gallery to menu", T::GalleryToMenu, Look::Cloud, none,
       {kStart, "_A19_HEROES::Close", "OpenScreen(2)", "_M_MAIN::Open",
        "Sound::PlayMusic(music_menu)", kEnd},
       none},
      {"change player", T::ChangePlayer, Look::Cloud,
       [] {
         // The values are all different, so each expected entry can be traced to its source: 40
         // must reach channel 0 and 70 channel 1, and swapping them would fail. The name is taken
         // from the slot active_num points to.
         ProfileList.active_num = 1;
         ProfileList.name[1] = "Anna";
         Options.sound_volume = 40;
         Options.music_volume = 70;
         Options.is_cursor_system = true;
         CurrentProfile.save_point = "ch_03_level_02";
       },
       {kStart, "GameLog(\n\n********** CHANGE PLAYER - Anna **********\n\n)",
        "CursorStack::UseSystemCursor(true)", "Sound::SetVolume(0, 40)", "Sound::SetVolume(1, 70)",
        "_M_MAIN::Reset", "ApplySavePoint(ch_03_level_02)"},
       none},
  };
  // clang-format on
}

// The nodes a look loads, in order: the covering one and then the revealing one.
std::vector<std::string> NodesOf(Look look) {
  // Fade is StartUp and Quit put together in reverse: it covers with trans_fadeout and reveals
  // with trans_fadein.
  switch (look) {
    case Look::StartUp: return {"trans_fadeout"};
    case Look::Quit: return {"trans_fadein"};
    case Look::Cloud: return {"trans_cloud_start_3", "trans_cloud_end_3"};
    case Look::CloudLoading: return {"trans_cloud_start_3_loading", "trans_cloud_end_3_loading"};
    case Look::MenuMap: return {"trans_menumap_start", "trans_menumap_end"};
    case Look::Fade: return {"trans_fadeout", "trans_fadein"};
  }
  // Reached only by a value without a case above. The empty list then fails the comparison of
  // nodes, so a new look cannot be forgotten quietly.
  return {};
}

TEST_F(TransitionsTest, EachSwitchMakesItsCallsInItsOrder) {
  std::set<int> ids;
  for (const SwitchCase& c : SwitchCases()) {
    SCOPED_TRACE(c.what);
    ids.insert(static_cast<int>(c.id));
    // The rows share one process, so flags, profile and trophy origin left by one row would change
    // what the next one's switch does.
    ResetGameForTests();
    InitTransitions();
    // Preparation comes before the log is cleared and the call log started, because opening
    // screens is itself logged. Only what the transition does may end up in either.
    c.before();
    hge_->ClearLogLines();
    g_switch_log = &hge_->log_lines();
    CallLog::Start();
    StartTransition(c.id);
    // A single update is enough: without a node to wait for, covering, switch and reveal all pass
    // in one call.
    UpdateTransition();
    CallLog::Stop();
    EXPECT_FALSE(IsTransitionRunning());
    EXPECT_EQ(CallLog::Entries(), c.calls);
    std::vector<std::string> nodes;
    for (const std::string& line : hge_->log_lines()) {
      // The missing nodes are what make the choice of node visible: each one looked for leaves a
      // line with its name in brackets. The second condition skips lines that name a node for
      // another reason.
      const std::string::size_type at = line.find("node [trans_");
      if (at != std::string::npos && line.find("not found") != std::string::npos)
        nodes.push_back(line.substr(at + 6, line.find(']', at) - at - 6));
    }
    EXPECT_EQ(nodes, NodesOf(c.look));
    // Runs after the call log has stopped, so the checks themselves add nothing to it.
    c.after();
  }
  // The set drops repeated ids. With 52 different whole numbers, the lowest 0 and the highest 51,
  // no id in that range can lack a row. A new transition needs a row of its own and a change to
  // these numbers.
  EXPECT_EQ(ids.size(), 52u);
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 51);
}

}  // namespace
}  // namespace tolvarin
