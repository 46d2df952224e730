// Which level the progress picks, how its file and mode are loaded, how a level that cannot be
// played is refused, and the level's music.
#include "game/level/current_level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "game/profile/options.h"
#include "game/profile/player_profile.h"
#include "platform/headless/audio_impl.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::LevelTest;

// The first three members are the chapter's level counts, common is the running number of the
// level in that chapter, and type and num are the list and the zero-based place in it that must
// come out.
struct TypeCase {
  int basic, reserve, extra, common;
  const char* type;
  int num;
};

// Each list takes up where the one before it ends. With 10 basic and 3 reserve levels, number 12
// is reserve 12 - 10 = 2, and number 13 is the first extra level. From there the place wraps by
// the extra count: 19 gives 19 - 13 = 6, and 6 modulo 4 is 2.
TEST_F(LevelTest, UpdateLevelTypeWalksBasicThenReserveThenCyclesTheExtraLevels) {
  const TypeCase cases[] = {
      {10, 3, 4, 0, "level_basic", 0},    {10, 3, 4, 9, "level_basic", 9},
      {10, 3, 4, 10, "level_reserve", 0}, {10, 3, 4, 12, "level_reserve", 2},
      {10, 3, 4, 13, "level_extra", 0},   {10, 3, 4, 17, "level_extra", 0},
      {10, 3, 4, 19, "level_extra", 2},   {0, 0, 2, 5, "level_extra", 1},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.basic << "/" << c.reserve << "/" << c.extra << " common " << c.common);
    CurrentProfile.chapter = 3;
    ChapterLevelCounts[3] = {c.basic, c.reserve, c.extra};
    CurrentProfile.level_common = c.common;
    UpdateLevelType();
    EXPECT_EQ(CurrentProfile.level_type, c.type);
    EXPECT_EQ(CurrentProfile.level_num, c.num);
  }
}

// Past the end the last level of the last list that has any is used: with 10 and 3 levels both 13
// and 400 give reserve 2, and with 5 basic levels alone 7 gives basic 4. A negative count works as
// 0, and a chapter with no levels at all falls back to basic 0.
TEST_F(LevelTest, AChapterWithoutExtraLevelsRepeatsItsLastLevelAndSaysSoOnce) {
  const TypeCase cases[] = {
      {10, 3, 0, 13, "level_reserve", 2}, {10, 3, 0, 400, "level_reserve", 2},
      {5, 0, 0, 7, "level_basic", 4},     {4, -2, -1, 6, "level_basic", 3},
      {0, 0, 0, 0, "level_basic", 0},     {3, 1, -5, 4, "level_reserve", 0},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.basic << "/" << c.reserve << "/" << c.extra << " common " << c.common);
    // The cases share one chapter and each expects the line again, so what was remembered about
    // having logged it must be cleared first.
    ResetCurrentLevelForTests();
    hge_->ClearLogLines();
    CurrentProfile.chapter = 5;
    ChapterLevelCounts[5] = {c.basic, c.reserve, c.extra};
    CurrentProfile.level_common = c.common;
    UpdateLevelType();
    // The second call must give the same level without logging a second line.
    UpdateLevelType();
    EXPECT_EQ(CurrentProfile.level_type, c.type);
    EXPECT_EQ(CurrentProfile.level_num, c.num);
    // Chapters count from 0 in the profile and from 1 in the names, so chapter 5 is reported as
    // chapter_6.
    EXPECT_EQ(CountLogLines("chapter_6 has no extra levels: its last level repeats"), 1);
  }
}

// The first three members are the progress that is set; the other three are what CurrentLevel must
// hold after the load.
struct RowCase {
  int chapter;
  const char* type;
  int num;
  const char* file;
  int value;
  const char* mode;
};

TEST_F(LevelTest, TheProgressPicksTheRowWhoseFileAndModeAreLoaded) {
  const RowCase cases[] = {
      {0, "level_basic", 0, "lv_basic_1", 101, "normal"},
      {0, "level_basic", 1, "lv_basic_2", 102, "normal"},
      {2, "level_reserve", 0, "lv_reserve", 303, "crash"},
      {4, "level_extra", 0, "lv_extra_1", 504, "bonus"},
      // A value that is no number reads as 0.
      {7, "level_extra", 1, "lv_extra_2", 0, "normal"},
      {6, "level_final", 0, "lv_final", 709, "normal"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.file);
    CurrentProfile.chapter = c.chapter;
    CurrentProfile.level_type = c.type;
    CurrentProfile.level_num = c.num;
    EXPECT_TRUE(LoadLevelData());
    EXPECT_TRUE(LevelDataLoaded());
    EXPECT_EQ(CurrentLevel.file, c.file);
    EXPECT_EQ(CurrentLevel.value, c.value);
    EXPECT_EQ(CurrentLevel.mode, c.mode);
    // This global is read from the level's own Lua state, so it shows which file really ran and
    // not just which name was stored.
    EXPECT_EQ(LevelLua().GetGlobal("last_file").ToString(), c.file);
  }
  // Checked after all the rows, so the value that is no number must also pass without an error
  // line.
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(LevelTest, ACastleLevelLoadsItsOwnFileWhateverTheProgressAndIsWorthNothing) {
  CurrentProfile.chapter = 2;
  // The progress points at a reserve level on purpose: the castle flag has to win over it, or the
  // file, value and mode of the ordinary row would show up below.
  CurrentProfile.level_type = "level_reserve";
  CurrentLevel.castle = true;
  CurrentLevel.castle_index = 4;
  CurrentLevel.castle_file = "castle_puzzle";
  EXPECT_TRUE(LoadLevelData());
  EXPECT_EQ(CurrentLevel.file, "castle_puzzle");
  EXPECT_EQ(CurrentLevel.value, 0);
  EXPECT_EQ(CurrentLevel.mode, "puzzle");
}

// Both files run in one Lua state, so a plain global of the first, basic_1_only, outlives the
// second load. The layout globals must be cleared between loads, or a level that does not set them
// would show the tiles and elements of the level before.
TEST_F(LevelTest, ASecondLevelKeepsTheFirstsGlobalsButNeverItsLayout) {
  ASSERT_TRUE(LoadLevelData());
  // Without a table here, the nil expected after the second load would prove nothing.
  ASSERT_TRUE(LevelLua().GetGlobal("tiles").IsTable());
  CurrentProfile.level_num = 1;
  ASSERT_TRUE(LoadLevelData());
  EXPECT_EQ(LevelLua().GetGlobal("last_file").ToString(), "lv_basic_2");
  EXPECT_EQ(LevelLua().GetGlobal("basic_1_only").ToInt(), 11);
  EXPECT_TRUE(LevelLua().GetGlobal("tiles").IsNil());
  EXPECT_TRUE(LevelLua().GetGlobal("predefined_element").IsNil());
}

struct RefusalCase {
  const char* what;
  const char* spoil;  // Lua run into the game's tables
  // Chapter and num count from 0 while the names in the line count from 1: chapter 2 is chapter_3,
  // and num 2 is row [3].
  int chapter;
  const char* type;
  int num;
  const char* line;  // the Error line's text
};

TEST_F(LevelTest, ALevelThatCannotBePlayedIsRefusedWithALineThatNamesWhatIsMissing) {
  const RefusalCase cases[] = {
      {"no chapter table", "levels_levels.chapter_3 = nil", 2, "level_basic", 0,
       "levels_levels.chapter_3: table not found"},
      {"no levels_levels", "levels_levels = nil", 0, "level_basic", 0,
       "levels_levels: table not found"},
      {"no list of that type", "", 0, "level_bogus", 0,
       "levels_levels.chapter_1.level_bogus: table not found"},
      {"a row past the list", "", 0, "level_basic", 2,
       "levels_levels.chapter_1.level_basic[3]: row with a level file not found"},
      {"a row without a file", "levels_levels.chapter_1.level_basic[1] = { 5, 6 }", 0,
       "level_basic", 0, "levels_levels.chapter_1.level_basic[1]: row with a level file not found"},
      {"a file that fails", "levels_levels.chapter_1.level_basic[1][1] = 'lv_broken'", 0,
       "level_basic", 0, "level file [leveldata\\lv_broken.lua] could not be run"},
      {"a file that is not there", "levels_levels.chapter_1.level_basic[1][1] = 'lv_gone'", 0,
       "level_basic", 0, "level file [leveldata\\lv_gone.lua] could not be run"},
      {"no mode", "levels_levels.chapter_1.level_basic[1][1] = 'lv_nomode'", 0, "level_basic", 0,
       "levels_mode.lv_nomode.name: mode not found"},
      {"an unknown mode", "levels_levels.chapter_1.level_basic[1][1] = 'lv_oddmode'", 0,
       "level_basic", 0, "levels_mode.lv_oddmode.name: the unknown mode [arcade]"},
      {"no levels_mode", "levels_mode = nil", 0, "level_basic", 0, "levels_mode: table not found"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has damaged the game's tables, so each case starts by building them again
    // from levels.lua.
    ResetGameStartForTests();
    ASSERT_EQ(GameLua().DoFile("levels.lua"), 0);
    CurrentProfile.chapter = 0;
    CurrentProfile.level_type = "level_basic";
    CurrentProfile.level_num = 0;
    // A good level is loaded first so that LevelDataLoaded has something to lose. It must come
    // before the spoiling, which can break this very row.
    ASSERT_TRUE(LoadLevelData());
    Game(c.spoil);
    // Only lines from the refused load may count towards the one expected.
    hge_->ClearLogLines();
    CurrentProfile.chapter = c.chapter;
    CurrentProfile.level_type = c.type;
    CurrentProfile.level_num = c.num;
    EXPECT_FALSE(LoadLevelData());
    EXPECT_FALSE(LevelDataLoaded()) << "the level loaded before must not pass for this one";
    EXPECT_EQ(CountLogLines(c.line), 1);
  }
}

struct MusicCase {
  bool castle;
  int option;
  int ducked;  // the level the music slides to; -1: no ducking
};

// The ducked values fit half the music option rounded down, but at least 3: 60 gives 30, 7 gives
// 3, and 1 gives 3 as well. With the option at 0 there is no ducking, and an ordinary level never
// ducks.
TEST_F(LevelTest, TheMusicPlaysAndACastleLevelDucksItForAMoment) {
  platform::headless::AudioImpl* audio = platform::headless::CurrentAudio();
  ASSERT_NE(audio, nullptr);
  const MusicCase cases[] = {
      {false, 60, -1}, {true, 60, 30}, {true, 7, 3}, {true, 1, 3}, {true, 0, -1},
  };
  for (const MusicCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.castle ? "castle" : "ordinary") << ", option " << c.option);
    // Music still playing from the case before would make the IsPlaying check pass by itself.
    qelt_engine::Sound::StopMusic(0);
    CurrentLevel.castle = c.castle;
    CurrentLevel.castle_file = "castle_normal";
    CurrentLevel.screen_active = false;
    Options.music_volume = c.option;
    ASSERT_TRUE(LoadLevelData());
    audio->ClearCalls();
    PlayLevelMusic();
    EXPECT_TRUE(CurrentLevel.screen_active);
    EXPECT_EQ(CurrentLevel.music, "music_level_1");
    EXPECT_TRUE(qelt_engine::Sound::IsPlaying("music_level_1"));
    // The first slide is the music's fade-in.
    std::vector<std::int64_t> slides;
    // Argument 2 of a slide is the volume it moves to, the value compared with the ducked level
    // below.
    for (const platform::headless::AudioCall& call : audio->calls())
      if (call.op == "ChannelSlideAttributes") slides.push_back(call.args[2]);
    // The fade-in must be there before the first entry is erased, as erasing from an empty vector
    // is undefined.
    ASSERT_FALSE(slides.empty());
    slides.erase(slides.begin());
    if (c.ducked < 0)
      EXPECT_TRUE(slides.empty());
    else
      EXPECT_EQ(slides, (std::vector<std::int64_t>{c.ducked}));
  }
}

TEST_F(LevelTest, ALevelWithoutMusicIsSilentAfterTheMap) {
  // The map's music must be running first, or there would be nothing for the level to fade out.
  qelt_engine::Sound::PlayMusic("music_map", 0, 0);
  ASSERT_TRUE(qelt_engine::Sound::IsPlaying("music_map"));
  CurrentProfile.level_num = 1;  // lv_basic_2 has no levels_music entry
  ASSERT_TRUE(LoadLevelData());
  hge_->ClearLogLines();
  platform::headless::AudioImpl* audio = platform::headless::CurrentAudio();
  ASSERT_NE(audio, nullptr);
  audio->ClearCalls();
  PlayLevelMusic();
  EXPECT_TRUE(CurrentLevel.screen_active);
  EXPECT_EQ(CountLogLines("sound not found []"), 1);
  int stops = 0;
  // A slide to VOLUME_FADE_STOP ends the channel once it is faded, so counting these tells a real
  // stop from a mere change of volume.
  for (const platform::headless::AudioCall& call : audio->calls())
    if (call.op == "ChannelSlideAttributes" && call.args[2] == platform::VOLUME_FADE_STOP) ++stops;
  EXPECT_EQ(stops, 1) << "the map's music fades out";
}

}  // namespace
}  // namespace tolvarin
