// The whole game walked on the city map with the developer keys, on a level set of the shape the
// game's data has (eight chapters of basic, reserve, extra and final levels, each with its file):
// a new player's map shows the gold; Shift+A+Right books the next level, Shift+S+Right the end of
// each chapter and, in the last one, of the game. After every booking the story's save point
// follows the progress, the profile file holds it, the map shows the new gold, and no error is
// logged.
#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <string>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/map_hud.h"
#include "game/level/current_level.h"
#include "game/menus/main_menu.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "platform/hge.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

constexpr int kBasic = 2;
constexpr int kReserve = 1;
constexpr int kExtra = 1;

std::string File(int chapter, int n) {
  return (boost::format("level_%1%_%2$02d_normal") % chapter % n).str();
}
std::string FinalFile(int chapter) { return (boost::format("level_%1%_final") % chapter).str(); }
int Value(int chapter, int n) { return chapter * 100 + n; }

// levels_levels and levels_mode for chapters 1..8, appended to the game's own qelt_game.lua.
std::string LevelTables() {
  std::string t = "\nlevels_levels = {}\nlevels_mode = {}\n";
  for (int c = 1; c <= kChapters; ++c) {
    const auto row = [c](int n) {
      return (boost::format("{ \"%1%\", %2% }") % File(c, n) % Value(c, n)).str();
    };
    t += (boost::format("levels_levels.chapter_%1% = { num_levels_basic = %2%, num_levels_reserve "
                        "= %3%, num_levels_extra = %4%,\n") %
          c % kBasic % kReserve % kExtra)
             .str();
    t += "  level_basic = { " + row(1) + ", " + row(2) + " },\n";
    t += "  level_reserve = { " + row(9) + " },\n";
    t += "  level_extra = { " + row(11) + " },\n";
    t += (boost::format("  level_final = { { \"%1%\", %2% } },\n") % FinalFile(c) % Value(c, 99))
             .str();
    t += "  build_open = { \"build_house1\", \"build_well\", \"build_mill\", \"build_forum\" },\n";
    t += (boost::format("  gold_nominal = %1% }\n") % (c * 1000)).str();
    for (const std::string& file : {File(c, 1), File(c, 2), File(c, 9), File(c, 11), FinalFile(c)})
      t += "levels_mode[\"" + file + "\"] = { name = \"normal\" }\n";
  }
  return t;
}

// The save points the walk passes, so that finding each shows its name was asked for.
std::string SavePoints() {
  std::string t = "\n";
  for (int c = 1; c <= kChapters; ++c) {
    for (const char* name : {"level_02", "level_reserve_01", "level_reserve", "level_finish"})
      t += (boost::format("ch_0%1%_%2% = {}\n") % c % name).str();
  }
  return t;
}

void WriteLevelSet(GameHarness& game) {
  game.WriteData("qelt_game.lua", GameHarness::DefaultData("qelt_game.lua") + LevelTables());
  game.WriteData("qelt_engine.lua", GameHarness::DefaultData("qelt_engine.lua") +
                                        "\ndir_leveldata = \"leveldata\\\\\"\n");
  game.WriteData("gamedata/m_map/m_event_main.lua",
                 GameHarness::DefaultData("gamedata/m_map/m_event_main.lua") + SavePoints());
  for (int c = 1; c <= kChapters; ++c)
    for (const std::string& file : {File(c, 1), File(c, 2), File(c, 9), File(c, 11), FinalFile(c)})
      game.WriteData("leveldata/" + file + ".lua",
                     "tiles = {}\npredefined_element = {}\nlevel_name = \"" + file + "\"\n");
}

void WaitForTheTransition(GameHarness& game) {
  for (int frame = 0; frame < 1000 && IsTransitionRunning(); ++frame) game.Frames(1);
  ASSERT_FALSE(IsTransitionRunning());
}

// Shift and the letter held while Right is released, as a developer presses them.
void DevKey(GameHarness& game, int letter) {
  platform::headless::HgeImpl* hge = game.hge();
  hge->KeyDown(platform::HGEK_SHIFT);
  hge->KeyDown(letter);
  hge->KeyDown(platform::HGEK_RIGHT);
  game.Frames(1);
  hge->KeyUp(platform::HGEK_RIGHT);
  game.Frames(1);
  hge->KeyUp(letter);
  hge->KeyUp(platform::HGEK_SHIFT);
  game.Frames(1);
  WaitForTheTransition(game);
}

std::wstring ShownGold() {
  const auto& text = _A3_MAP::GoldTextForTests();
  return text ? text->GetText() : L"(no gold text)";
}

// The HUD counts the gold it shows towards the profile's after its hold; this waits for it.
void CountTheGold(GameHarness& game) {
  for (int frame = 0; frame < 3000 && CurrentProfile.gold_draw != CurrentProfile.gold; ++frame)
    game.Frames(1);
  game.Frames(1);
}

// The letters of the gold panel at the top right.
int GoldLettersDrawn(const GameHarness& game) {
  int n = 0;
  for (const platform::hgeQuad& q : qelt_test::TexturedQuads(game, "font_large_light"))
    if (q.v[0].x > 780.0f && q.v[0].y < 100.0f) ++n;
  return n;
}

std::string ProfileFile(const GameHarness& game) {
  return game.ReadUser("profile_" + std::to_string(ProfileList.slot[ProfileList.active_num]) +
                       ".lua");
}

// The progress as the profile file must hold it.
void ExpectSaved(const GameHarness& game) {
  const std::string text = ProfileFile(game);
  const PlayerProfile& p = CurrentProfile;
  for (const std::string& line : {"chapter = " + std::to_string(p.chapter) + ";",
                                  "level_common = " + std::to_string(p.level_common) + ";",
                                  "level_type = \"" + p.level_type + "\";",
                                  "level_num = " + std::to_string(p.level_num) + ";"})
    EXPECT_NE(text.find("\n" + line), std::string::npos) << line;
}

TEST(LevelWalk, TheDeveloperKeysBookEveryLevelFromTheFirstToTheGamesEnd) {
  GameHarness game;
  WriteLevelSet(game);
  qelt_test::StartToTheMenu(game);
  // A castle level left by the hero mode is over once the map shows.
  CurrentLevel.castle = true;
  _A2_MAINMENU::OnPlay();
  WaitForTheTransition(game);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
  EXPECT_FALSE(CurrentLevel.castle);
  EXPECT_EQ(ShownGold(), std::to_wstring(CurrentProfile.gold));
  game.Frames(1);
  EXPECT_EQ(GoldLettersDrawn(game), static_cast<int>(std::to_string(CurrentProfile.gold).size()))
      << "a letter for each digit of the gold";
  EXPECT_EQ(CurrentProfile.chapter, 0);
  EXPECT_EQ(CurrentProfile.level_type, "level_basic");

  const char* const kAfterWin[kBasic + kReserve] = {"level_02", "level_reserve_01",
                                                    "level_reserve"};
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    SCOPED_TRACE(::testing::Message() << "chapter index " << chapter);
    for (int win = 0; win < kBasic + kReserve; ++win) {
      SCOPED_TRACE(::testing::Message() << "win " << win);
      const int gold = CurrentProfile.gold;
      const int n = win < kBasic ? win + 1 : 9;
      DevKey(game, 'A');
      ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
      EXPECT_EQ(CurrentLevel.file, File(chapter + 1, n));
      EXPECT_EQ(CurrentProfile.gold, gold + Value(chapter + 1, n));
      EXPECT_EQ(CurrentProfile.level_common, win + 1);
      EXPECT_EQ(LastSavePoint(),
                (boost::format("ch_0%1%_%2%") % (chapter + 1) % kAfterWin[win]).str());
      ExpectSaved(game);
      CountTheGold(game);
      EXPECT_EQ(ShownGold(), std::to_wstring(CurrentProfile.gold));
    }
    DevKey(game, 'S');
    if (chapter + 1 < kChapters) {
      ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
      EXPECT_EQ(CurrentLevel.file, FinalFile(chapter + 1));
      EXPECT_EQ(CurrentProfile.chapter, chapter + 1);
      EXPECT_EQ(CurrentProfile.level_type, "level_basic");
      EXPECT_EQ(CurrentProfile.level_num, 0);
      EXPECT_EQ(CurrentProfile.gold, (chapter + 2) * 1000) << "the new chapter's gold_nominal";
      EXPECT_EQ(LastSavePoint(), (boost::format("ch_0%1%_level_finish") % (chapter + 1)).str());
      ExpectSaved(game);
      for (const char* build : {"build_house1", "build_well", "build_mill", "build_forum"})
        EXPECT_TRUE(CurrentProfile.is_map_build[_M_BUILD_LIST::IndexOf(build)]) << build;
      CountTheGold(game);
      EXPECT_EQ(ShownGold(), std::to_wstring(CurrentProfile.gold));
    }
  }
  // The last chapter's end is the game's end: the final comic instead of the map, which books the
  // won game as it opens.
  EXPECT_FALSE(CurrentProfile.is_game_ending);
  EXPECT_TRUE(CurrentProfile.is_game_win);
  EXPECT_EQ(CurrentProfile.chapter, kChapters - 1);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Comics));
  EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));
  EXPECT_NE(ProfileFile(game).find("\nis_game_ending = 1;"), std::string::npos);
  EXPECT_EQ(qelt_test::OtherErrors(game), std::vector<std::string>());
}

// The same walk on the game's own level set: each chapter's basic and reserve levels booked one by
// one, then its end; the files, values, buildings and nominal gold are the data's.
TEST(LevelWalk, TheDefaultLevelSetIsBookedFromItsFirstLevelToTheGamesEnd) {
  GameHarness game;
  qelt_test::StartToTheMenu(game);
  _A2_MAINMENU::OnPlay();
  WaitForTheTransition(game);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
  EXPECT_EQ(ShownGold(), std::to_wstring(CurrentProfile.gold));
  const DataReader levels = DataReader::Global(GameLua(), "levels_levels", "levels.lua");
  ASSERT_TRUE(levels.Exists());

  for (int chapter = 0; chapter < kChapters; ++chapter) {
    SCOPED_TRACE(::testing::Message() << "chapter index " << chapter);
    const DataReader set = levels.Sub("chapter_" + std::to_string(chapter + 1));
    const int basic = set.Int("num_levels_basic");
    const int reserve = set.Int("num_levels_reserve");
    ASSERT_GT(basic, 0);
    for (int win = 0; win < basic + reserve; ++win) {
      SCOPED_TRACE(::testing::Message() << "win " << win);
      const DataReader row = win < basic ? set.Sub("level_basic").Sub(win + 1)
                                         : set.Sub("level_reserve").Sub(win - basic + 1);
      const int gold = CurrentProfile.gold;
      DevKey(game, 'A');
      ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
      EXPECT_EQ(CurrentLevel.file, row.Text(1));
      EXPECT_EQ(CurrentLevel.mode, "normal");
      EXPECT_EQ(CurrentProfile.gold, gold + row.Int(2));
      EXPECT_EQ(CurrentProfile.level_common, win + 1);
      ExpectSaved(game);
      CountTheGold(game);
      EXPECT_EQ(ShownGold(), std::to_wstring(CurrentProfile.gold));
    }
    const std::vector<std::string> builds = set.Texts("build_open", 4);
    DevKey(game, 'S');
    if (chapter + 1 < kChapters) {
      ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
      EXPECT_EQ(CurrentProfile.chapter, chapter + 1);
      EXPECT_EQ(CurrentProfile.level_type, "level_basic");
      EXPECT_EQ(CurrentProfile.level_num, 0);
      EXPECT_EQ(CurrentLevel.file, set.Sub("level_final").Sub(1).Text(1));
      EXPECT_EQ(CurrentProfile.gold,
                levels.Sub("chapter_" + std::to_string(chapter + 2)).Int("gold_nominal"));
      EXPECT_EQ(GetSavePointName(), (boost::format("ch_0%1%_level_finish") % (chapter + 1)).str());
      ExpectSaved(game);
      for (const std::string& build : builds)
        EXPECT_TRUE(CurrentProfile.is_map_build[_M_BUILD_LIST::IndexOf(build)]) << build;
    }
  }
  EXPECT_FALSE(CurrentProfile.is_game_ending) << "the final comic has booked the won game";
  EXPECT_TRUE(CurrentProfile.is_game_win);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Comics));
  EXPECT_EQ(qelt_test::OtherErrors(game), std::vector<std::string>());
}

}  // namespace
}  // namespace tolvarin
