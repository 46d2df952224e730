// The comics player in the running game on the default comics and on a small comic of its own:
// the won game booked by the final comic, the close button's Esc and click leading to the final
// scenes or the end, clicks blocked by a caption, the intro running to its end, the voice and fire
// sounds stopped at the close, no look-up of an empty voice, and no progress without focus.
#include "game/menus/comics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "platform/audio.h"
#include "platform/headless/audio_impl.h"
#include "platform/hge.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

constexpr int kFrameMs = 16;

class ComicsTest : public tolvarin_test::GameScreenTest {
 protected:
  // Leaves the game ready for a comic: the start-up transition runs out within 200 frames, the
  // logo screen is closed, and the reset makes an id read later belong to a transition the comic
  // began.
  void SetUp() override {
    StartGame();
    for (int i = 0; i < 200 && IsTransitionRunning(); ++i) Frames(1);
    _A13_INTRO::Close();
    ResetTransitionsForTests();
  }
  // Rounds up past the time asked for, so that it has gone by in full: 200 ms gives 200 / 16 + 1 =
  // 13 frames, which is 208 ms.
  void FramesFor(int ms) { Frames(ms / kFrameMs + 1); }
  // Refers to the running timeline, not to a copy, so a value to compare later has to be saved
  // first. Its stepIndex counts the steps begun: 1 once the first step runs, and the number of
  // steps at the end.
  const comics::Timeline& T() const { return _A23_COMICS::TimelineForTests(); }
  int NotFoundLines(const std::string& name) const {
    return game_.CountLogLines("sound not found [" + name + "]");
  }
};

TEST_F(ComicsTest, TheFinalComicBooksTheWonGameAtOpenAndItsSavePointAtClose) {
  struct Case {
    int extraNum, castleTip;
    int extraAfter, tipAfter;
  };
  // The rows give the values before and then after: 0 becomes 1 for both, while 1 and 2 stay as
  // they are, so winning again takes nothing away from a profile.
  for (const Case& c : std::vector<Case>{{0, 0, 1, 1}, {2, 2, 2, 2}, {1, 1, 1, 1}}) {
    SCOPED_TRACE(c.extraNum);
    CurrentProfile.is_game_ending = true;
    CurrentProfile.is_game_win = false;
    CurrentProfile.extra_num = c.extraNum;
    CurrentProfile.mainmenu_castle_tip = c.castleTip;
    _A23_COMICS::Open("final");
    EXPECT_FALSE(CurrentProfile.is_game_ending);
    EXPECT_TRUE(CurrentProfile.is_game_win);
    EXPECT_EQ(CurrentProfile.extra_num, c.extraAfter) << "a second won game keeps the hero mode";
    EXPECT_EQ(CurrentProfile.mainmenu_castle_tip, c.tipAfter);
    // Moves the save point off game_final, which the row before has left there, so the check after
    // Close proves that Close wrote it.
    ApplySavePoint("ch_01_level_01");
    _A23_COMICS::Close();
    EXPECT_FALSE(IsScreenOpen(ScreenId::Comics));
    EXPECT_EQ(LastSavePoint(), "game_final");
  }
}

TEST_F(ComicsTest, TheCloseActionWorksOnlyWhileTheButtonShowsAndJumpsOrEnds) {
  struct Case {
    const char* comic;
    bool click;  // the button, else Esc
    int jumpTo;  // -1: the comic ends
    TransitionId leave;
  };
  const std::vector<Case> cases = {
      {"intro", false, -1, TransitionId::IntroToMap},
      {"intro", true, -1, TransitionId::IntroToMap},
      {"final", false, 5, TransitionId::FinalToMenu},
      {"final", true, 5, TransitionId::FinalToMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.comic) + (c.click ? " click" : " Esc"));
    ResetTransitionsForTests();
    _A23_COMICS::Open(c.comic);
    Frames(2);
    ASSERT_EQ(T().stepIndex(), 1);
    EXPECT_FALSE(_A23_COMICS::CloseShownForTests());
    Release(platform::HGEK_ESCAPE);
    EXPECT_FALSE(T().finished()) << "no close button, no close";
    FramesFor(3500);
    ASSERT_TRUE(_A23_COMICS::CloseShownForTests()) << "from the second step";
    FramesFor(1500);  // the button has slid in
    if (c.click)
      ClickAt(984, 40);
    else
      Release(platform::HGEK_ESCAPE);
    if (c.jumpTo < 0) {
      EXPECT_TRUE(T().finished());
      EXPECT_EQ(GetTransitionId(), static_cast<int>(c.leave));
    } else {
      EXPECT_FALSE(T().finished());
      // Allows for the frames that pass inside ClickAt or Release: the index is 5 at the jump and
      // 6 once the step there has begun.
      EXPECT_GE(T().stepIndex(), c.jumpTo);
      EXPECT_LE(T().stepIndex(), c.jumpTo + 1);
      // From the final scenes the button leads back to their first step.
      Release(platform::HGEK_ESCAPE);
      EXPECT_LE(T().stepIndex(), c.jumpTo + 1);
      EXPECT_GE(T().stepIndex(), c.jumpTo);
    }
    // Lets the way out play to its end, at most 300 frames, then closes a comic that is still
    // open, so the next case does not open on top of it.
    for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
    if (IsScreenOpen(ScreenId::Comics)) _A23_COMICS::Close();
  }
}

TEST_F(ComicsTest, ACaptionBlocksClicksForItsTimeThenAClickMovesOn) {
  _A23_COMICS::Open("intro");
  Frames(1);
  ASSERT_EQ(T().stepIndex(), 1);
  ASSERT_TRUE(T().clickAdvance());
  ClickAt(300, 300);
  Frames(1);
  EXPECT_EQ(T().stepIndex(), 1) << "within the caption's block";
  // This makes 44 frames, about 704 ms, which outlast the block but not the first step's own time,
  // so the move to step 2 is due to the click.
  FramesFor(700);
  ClickAt(300, 300);
  Frames(1);
  EXPECT_EQ(T().stepIndex(), 2) << "the second step came before its time";
}

TEST_F(ComicsTest, TheIntroPlaysToItsEndAndLeavesForTheMap) {
  _A23_COMICS::Open("intro");
  for (int i = 0; i < 3000 && !T().finished(); ++i) Frames(1);
  EXPECT_TRUE(T().finished());
  EXPECT_EQ(T().stepIndex(), static_cast<int>(T().script().steps.size()));
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::IntroToMap));
}

TEST_F(ComicsTest, WithoutFocusTheComicStandsStill) {
  _A23_COMICS::Open("intro");
  Frames(3);
  const int step = T().stepIndex(), clock = T().clockMs();
  OnFocusLost();
  // About 6.4 s, longer than the close button's test needs to reach the second step, so a comic
  // that kept running would show in its step as well as its clock.
  Frames(400);
  EXPECT_EQ(T().stepIndex(), step);
  EXPECT_EQ(T().clockMs(), clock);
  OnFocusGain();
  Frames(1);
  EXPECT_GT(T().clockMs(), clock);
}

TEST_F(ComicsTest, ClosingWithoutAVoiceLooksNothingUp) {
  _A23_COMICS::Open("intro");
  Frames(3);
  EXPECT_EQ(_A23_COMICS::VoiceForTests(), "");
  _A23_COMICS::Close();
  EXPECT_EQ(NotFoundLines(""), 0);
}

// A comic of its own: a looping voice, then another, and the fire started by a step.
class ComicVoiceTest : public ComicsTest {
 protected:
  void SetUp() override {
    // The data must be written before ComicsTest::SetUp starts the game. The third step at 100000
    // lies far beyond the frames run here, so the comic is still going when the test closes it.
    game_.WriteData("gamedata/comics.lua",
                    "a23_comics = { button_close_show_pos = { 984, 40 },"
                    "  button_close_hide_pos = { 1100, 40 },"
                    "  intro = { back_name = 'empty', int_name = 'empty', scenes = {"
                    "    { time = 0, voice = 'm_ambient_wind_loop', sound = 'a23_fire_1' },"
                    "    { time = 100, voice = 'm_ambient_river_loop', sound = 'a23_fire_2' },"
                    "    { time = 100000 } } } }");
    ComicsTest::SetUp();
  }
};

// The channels sent fading to a stop since the call index `from` of the audio device.
std::vector<std::int64_t> StoppedSince(std::size_t from) {
  std::vector<std::int64_t> out;
  const platform::headless::AudioImpl* audio = platform::headless::CurrentAudio();
  if (audio == nullptr) return out;
  for (std::size_t i = from; i < audio->calls().size(); ++i) {
    const platform::headless::AudioCall& c = audio->calls()[i];
    // A stop shows up as a slide towards VOLUME_FADE_STOP; slides to other volumes are passed
    // over. The channel is the call's first argument.
    if (c.op == "ChannelSlideAttributes" && c.args[2] == platform::VOLUME_FADE_STOP)
      out.push_back(c.args[0]);
  }
  return out;
}
std::size_t AudioCalls() {
  const platform::headless::AudioImpl* audio = platform::headless::CurrentAudio();
  return audio == nullptr ? 0 : audio->calls().size();
}

TEST_F(ComicVoiceTest, AVoiceStopsTheOneBeforeAndTheCloseStopsTheVoiceAndTheFire) {
  using qelt_engine::Sound::IsPlaying;
  _A23_COMICS::Open("intro");
  Frames(1);
  EXPECT_EQ(_A23_COMICS::VoiceForTests(), "m_ambient_wind_loop");
  ASSERT_TRUE(IsPlaying("m_ambient_wind_loop"));
  const std::size_t before_second = AudioCalls();
  FramesFor(200);
  EXPECT_EQ(_A23_COMICS::VoiceForTests(), "m_ambient_river_loop");
  // One stop, since the fire of the first step keeps burning under the new voice.
  EXPECT_EQ(StoppedSince(before_second).size(), 1u) << "the first voice";
  ASSERT_TRUE(IsPlaying("a23_fire_1"));
  ASSERT_TRUE(IsPlaying("a23_fire_2"));
  const std::size_t before_close = AudioCalls();
  _A23_COMICS::Close();
  // The river voice, fire 1 and fire 2 make three; the wind voice was stopped before the mark.
  EXPECT_EQ(StoppedSince(before_close).size(), 3u) << "the voice and both fires";
}

}  // namespace
}  // namespace tolvarin
