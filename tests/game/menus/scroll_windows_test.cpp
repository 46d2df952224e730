// The credits and the build information in the running game on the default data: the credit lines
// started string_pause apart and started again only when the last has finished, a finished line
// left as it was, Esc in both appear stages, the options window held until the scroll has gone;
// what the lines do without their effect, with too many texts or without a pause; the drawings of
// the build information and the input it takes from every other screen; and scrolls whose effects
// the data lacks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/city/view_mode.h"
#include "game/menus/build_info.h"
#include "game/menus/credits.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/menus/options_window.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

// The credits button of the options window, the Options button and the hidden places of the main
// menu.
constexpr float kCreditsX = 402, kCreditsY = 498;
constexpr float kOptionsX = 214, kOptionsY = 564;

// Waits in these tests are loops with an upper bound of frames. When the awaited state never
// comes, the loop still ends and the check after it fails, so a stuck scroll can't hang the run.
class ScrollTest : public tolvarin_test::GameScreenTest {
 protected:
  // The start of the game may leave a transition running, so it gets up to 200 frames to end
  // before the intro is closed. A fatal failure here makes gtest skip the test body.
  void SetUp() override {
    StartGame();
    for (int i = 0; i < 200 && IsTransitionRunning(); ++i) Frames(1);
    ASSERT_FALSE(IsTransitionRunning());
    _A13_INTRO::Close();
    WindowedAllowed = true;
  }
  // Runs in the engine's Lua state, where the tests change texts, FX and NODES; a12_credits is
  // changed through GameLua() instead. An ASSERT inside a helper leaves only the helper, so after
  // a Lua error the test is marked failed but its body goes on.
  static void Engine(const std::string& lua) {
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(lua), 0) << lua;
  }
  static void Game(const std::string& lua) { ASSERT_EQ(GameLua().DoString(lua), 0) << lua; }
  // Five credit lines, 2 ms apart, each 100 ms long.
  static void FiveShortLines() {
    // Both tables have to be in place before the credits open. Line i then runs from 2i to 100 +
    // 2i ms, so all five overlap for most of their time and end one after the other.
    Engine(
        "texts.a12_credits.strings = { 'a', 'b', 'c', 'd', 'e' }\n"
        "FX.a12_string = { stopflags = 1, lifetime = 100, pos = { 0, 100, 0, 0 },\n"
        "  motion = { type = 1 }, velocity = { type = 1, param = 0, data = { 0, 500, 500 } },\n"
        "  color_a = { type = 1, param = 0, data = { 0, 0, 0, 100, 255, 255 } } }");
    Game("a12_credits = { string_pause = 2 }");
  }
  // Waits until the window has finished appearing, because a click on its credits button or an Esc
  // needs it ready for input.
  void OpenOptions() {
    _A5_OPTIONS::Open();
    for (int i = 0; i < 100 && _A5_OPTIONS::IsBusyForTests(); ++i) Frames(1);
  }
  void WaitCreditsClosed() {
    for (int i = 0; i < 100 && IsScreenOpen(ScreenId::Credits); ++i) Frames(1);
    EXPECT_FALSE(IsScreenOpen(ScreenId::Credits));
  }
  int LogLinesWith(const std::string& text) const { return game_.CountLogLines(text); }
};

TEST_F(ScrollTest, CreditLinesStartStringPauseApartOnTheEffectClock) {
  FiveShortLines();
  OpenOptions();
  // Set only after OpenOptions, whose wait is limited to 100 frames: at 1 ms each they would cover
  // no more than 100 ms of the window's appearing.
  hge_->SetFrameDelta(0.001f);
  _A12_CREDITS::Open();
  ASSERT_EQ(_A12_CREDITS::LineCountForTests(), 5);
  Frames(9);
  // 9 ms in: line i has run for 9 - 2i ms.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(_A12_CREDITS::LineFxForTests(i).GetElapsed() * 1000.0f, 9.0f - 2.0f * i, 1.01f);
  }
}

TEST_F(ScrollTest, TheCycleRestartsOnlyAfterTheLastLineAndAFinishedLineStaysAsItWas) {
  FiveShortLines();
  OpenOptions();
  hge_->SetFrameDelta(0.004f);
  _A12_CREDITS::Open();
  const auto& first = _A12_CREDITS::LineFxForTests(0);
  const auto& last = _A12_CREDITS::LineFxForTests(4);
  // Line 0 ends at 100 ms, line 4 at 108 ms.
  for (int i = 0; i < 60 && !first.IsFinished(); ++i) Frames(1);
  ASSERT_TRUE(first.IsFinished());
  ASSERT_FALSE(last.IsFinished());
  const auto node = _A12_CREDITS::LineNodeForTests(0);
  ASSERT_TRUE(node);
  // Position and alpha at the end of the effect, the values the finished line has to keep until
  // the cycle starts again.
  const float y = node->GetPosition().y;
  const float a = node->GetLocalData().a;
  bool restarted = false;
  for (int i = 0; i < 10 && !restarted; ++i) {
    // Read before the frame, since the frame may both end the last line and restart the first. If
    // the restart came a frame late, the last line would already be finished here and the check
    // below would fail.
    const bool last_was_running = !last.IsFinished();
    Frames(1);
    restarted = !first.IsFinished();
    if (!restarted) {
      EXPECT_FLOAT_EQ(node->GetPosition().y, y);
      EXPECT_FLOAT_EQ(node->GetLocalData().a, a);
    } else {
      EXPECT_TRUE(last_was_running) << "the last line ended in the frame of the restart";
    }
  }
  EXPECT_TRUE(restarted);
  // Under 10 ms means that the effect began again from zero; an effect merely carried on would
  // stand at 100 ms or more.
  EXPECT_LT(first.GetElapsed(), 0.01f);
}

TEST_F(ScrollTest, EscWaitsForBothAppearStagesAndTheOptionsAnswerOnlyAfterTheClose) {
  OpenOptions();
  ClickAt(kCreditsX, kCreditsY);
  ASSERT_TRUE(IsScreenOpen(ScreenId::Credits));
  // The options window stays open beneath the scroll and is blocked from the click on, so input
  // meant for the credits does not also work on it.
  EXPECT_TRUE(_A5_OPTIONS::blocked);
  EXPECT_EQ(_A12_CREDITS::AppearStageForTests(), 0);
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(_A12_CREDITS::IsAppearingForTests());
  // Each appear stage has its own effect, so Esc is tried once in stage 0 and once more in stage
  // 1.
  for (int i = 0; i < 100 && _A12_CREDITS::AppearStageForTests() == 0; ++i) Frames(1);
  ASSERT_EQ(_A12_CREDITS::AppearStageForTests(), 1);
  ASSERT_TRUE(_A12_CREDITS::IsAppearingForTests());
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(_A12_CREDITS::IsAppearingForTests()) << "the Esc did not close it";
  for (int i = 0; i < 100 && _A12_CREDITS::IsAppearingForTests(); ++i) Frames(1);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Credits));
  EXPECT_TRUE(IsScreenOpen(ScreenId::Options));

  // With both stages over, Esc is accepted and starts the close. The screen still counts as open
  // while the closing effect plays, and the options stay blocked for that time.
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Credits));
  EXPECT_TRUE(_A5_OPTIONS::blocked) << "until the scroll has rolled up";
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Options)) << "Esc during the close is not the window's";
  WaitCreditsClosed();
  EXPECT_FALSE(_A5_OPTIONS::blocked);
  // Closing the credits must not clear the flag, because the window that was open before them
  // still needs its shadow.
  EXPECT_TRUE(ModalFlag) << "the options window still dims";
  // The same key now reaches the options window, which shows that the block was really lifted and
  // not just the flag reset.
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(_A5_OPTIONS::IsBusyForTests()) << "the options window closes";
}

TEST_F(ScrollTest, WithoutTheLineEffectTheLinesStandStillAndItIsLoggedOnce) {
  // Removed before the opening, so the lines are set up without an effect to play.
  Engine("FX.a12_string = nil");
  OpenOptions();
  _A12_CREDITS::Open();
  const auto node = _A12_CREDITS::LineNodeForTests(0);
  ASSERT_TRUE(node);
  const float y = node->GetPosition().y;
  Frames(60);
  // One entry for the whole scroll, however many lines lack the effect and however many of the 60
  // frames pass.
  EXPECT_EQ(LogLinesWith("a12_string"), 1);
  EXPECT_FLOAT_EQ(node->GetPosition().y, y);
  EXPECT_FLOAT_EQ(_A12_CREDITS::LineFxForTests(0).GetElapsed(), 0.0f);
}

TEST_F(ScrollTest, MoreThanAHundredTextsShowTheFirstHundredWithOneLine) {
  // Each of the 120 texts gets a node description of its own, so the cut at 100 comes from the
  // limit of the credits and not from a missing node.
  Engine(
      "local s = {}\n"
      "for i = 1, 120 do s[i] = 'line ' .. i\n"
      "  NODES['nt_a12_string_' .. i] = { type = 4, font = 'font_small_light', text = s[i],\n"
      "    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }\n"
      "end\n"
      "texts.a12_credits.strings = s");
  OpenOptions();
  _A12_CREDITS::Open();
  EXPECT_EQ(_A12_CREDITS::LineCountForTests(), _A12_CREDITS::kMaxLines);
  // Lines count from 0, so 99 is the hundredth and last one kept.
  EXPECT_TRUE(_A12_CREDITS::LineNodeForTests(99));
  Frames(5);
  EXPECT_EQ(LogLinesWith("more than 100 lines"), 1);
}

TEST_F(ScrollTest, WithoutTheCreditsTableAllLinesStartTogether) {
  Game("a12_credits = nil");
  OpenOptions();
  _A12_CREDITS::Open();
  const int n = _A12_CREDITS::LineCountForTests();
  // With a single line the loop below would compare nothing and the test would pass without
  // proving anything.
  ASSERT_GT(n, 1);
  Frames(3);
  for (int i = 1; i < n; ++i)
    EXPECT_FLOAT_EQ(_A12_CREDITS::LineFxForTests(i).GetElapsed(),
                    _A12_CREDITS::LineFxForTests(0).GetElapsed());
}

// Picture r as its lines.
std::vector<std::string> LinesOf(const std::string& text) {
  // getline drops the line break and yields no empty line after a final one: "ab\ncd\n" gives two
  // lines, so the sizes checked below count drawn characters only.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(BuildInfoPictures, EachIsADrawingOnUnderscoresOfTheGivenSize) {
  for (int r = 0; r < _A47_BUILDINFO::kPictureCount; ++r) {
    SCOPED_TRACE(r);
    const std::string text = _A47_BUILDINFO::Picture(r);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = LinesOf(text);
    EXPECT_GE(lines.size(), 12u);
    EXPECT_LE(lines.size(), 25u);
    // Collects the different characters other than the underscore background: a picture drawn with
    // # and @ gives a set of two, however often each occurs.
    std::set<char> figure;
    for (const std::string& line : lines) {
      EXPECT_GE(line.size(), 23u);
      EXPECT_LE(line.size(), 60u);
      for (const char c : line)
        if (c != '_') figure.insert(c);
    }
    EXPECT_GE(figure.size(), 1u);
    EXPECT_LE(figure.size(), 4u);
  }
  // Indices run from 0 to 7; one past the end and a negative one give an empty text instead of
  // reading outside the pictures.
  EXPECT_STREQ(_A47_BUILDINFO::Picture(8), "");
  EXPECT_STREQ(_A47_BUILDINFO::Picture(-1), "");
}

TEST_F(ScrollTest, SeededOpeningsShowEveryDrawingEachOnItsOwnNode) {
  // A fixed seed makes the 80 draws the same in each run, so the count of eight different pictures
  // at the end can't fail by chance.
  qelt_engine::SeedRandom(47);
  std::set<int> seen;
  for (int i = 0; i < 80; ++i) {
    _A47_BUILDINFO::Open();
    const int r = _A47_BUILDINFO::PictureShownForTests();
    ASSERT_GE(r, 0);
    ASSERT_LT(r, _A47_BUILDINFO::kPictureCount);
    seen.insert(r);
    EXPECT_EQ(_A47_BUILDINFO::PictureTextForTests(), _A47_BUILDINFO::Picture(r));
    EXPECT_EQ(_A47_BUILDINFO::StampTextForTests(), "2011-09-22, 17:20 :-D");
    // Puts the state back by hand rather than playing the close 80 times; without it the next
    // opening would meet a screen still open and a modal flag still set.
    _A47_BUILDINFO::ResetForTests();
    CloseScreen(ScreenId::BuildInfo);
    ModalFlag = false;
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(ScrollTest, TheBuildInformationTakesAllInputFromTheMainMenu) {
  hge_->MoveMouse(620, 430);
  _M_MAIN.Open();
  _A2_MAINMENU::Open(13);
  for (int i = 0; i < 100; ++i) Frames(1);
  // Plays counts from the start of the game, so the number before the opening is subtracted to
  // leave the sounds of the scroll alone.
  const int chimes = Plays("slot");
  _A47_BUILDINFO::Open();
  EXPECT_TRUE(_A31_VIEW::blocked);
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  EXPECT_EQ(Plays("slot") - chimes, 1) << "w_boreas_slot3";
  // Esc in both appear stages is ignored, and reaches no other screen.
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(_A47_BUILDINFO::IsBusyForTests());
  for (int i = 0; i < 100 && _A47_BUILDINFO::AppearStageForTests() == 0; ++i) Frames(1);
  Release(platform::HGEK_ESCAPE);
  EXPECT_EQ(_A47_BUILDINFO::AppearStageForTests(), 1);
  EXPECT_TRUE(_A47_BUILDINFO::IsBusyForTests());
  for (int i = 0; i < 100 && _A47_BUILDINFO::IsBusyForTests(); ++i) Frames(1);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Exit));
  ASSERT_TRUE(IsScreenOpen(ScreenId::BuildInfo));
  // The mouse is tried as well as the key: the scroll is fully open here and the click lands where
  // the Options button of the main menu is.
  ClickAt(kOptionsX, kOptionsY);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Options));
  // One Esc closes the scroll and must not also open the Exit screen of the menu beneath.
  Release(platform::HGEK_ESCAPE);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Exit));
  for (int i = 0; i < 100 && IsScreenOpen(ScreenId::BuildInfo); ++i) Frames(1);
  EXPECT_FALSE(IsScreenOpen(ScreenId::BuildInfo));
  EXPECT_FALSE(_A31_VIEW::blocked);
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  EXPECT_FALSE(ModalFlag);
}

// Scrolls whose appear and close effects the data lacks reach each stage at once.
TEST_F(ScrollTest, ScrollsWithoutEffectsStillOpenAndClose) {
  Engine(
      "FX.win_scrool_app_norm = nil; FX.win_scrool_app2_norm = nil; FX.win_scrool_dis_norm = nil");
  // The lambdas capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* name;
    void (*open)();
    ScreenId screen;
  };
  const std::vector<Case> cases = {
      {"credits", [] { _A12_CREDITS::Open(); }, ScreenId::Credits},
      {"build information", [] { _A47_BUILDINFO::Open(); }, ScreenId::BuildInfo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    // Three frames are enough because no stage has an effect to wait for; the Esc after them is
    // accepted only if both appear stages have passed.
    Frames(3);
    Release(platform::HGEK_ESCAPE);
    Frames(3);
    EXPECT_FALSE(IsScreenOpen(c.screen));
    // Here the credits open without the options window, so nothing else is left that should dim
    // the screen.
    EXPECT_FALSE(ModalFlag);
  }
}

}  // namespace
}  // namespace tolvarin
