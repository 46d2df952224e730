// The field as the level runs it: the outline colour read from the level background's file (run
// on the data-only budget, unreadable in many ways), said once per level when it cannot be read,
// and the field's view let go with the level.
#include "game/level/level_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/level_screen.h"
#include "tests/game/level/level_scene_test_support.h"

namespace tolvarin {
namespace {

class GameFieldGameTest : public tolvarin_test::LevelSceneTest {};

struct ColourCase {
  const char* what;
  const char* file;  // the background file's text; nullptr: no file
  bool readable;
  std::uint32_t argb;
};

TEST_F(GameFieldGameTest, TheBorderColourIsTheBackgroundFilesAndAnythingElseIsUnreadable) {
  const ColourCase cases[] = {
      {"a, r, g, b", "border_color = { 255, 200, 180, 120 }", true, 0xffc8b478u},
      {"half transparent", "border_color = { 128, 0, 0, 255 }", true, 0x800000ffu},
      {"no file", nullptr, false, 0},
      {"not a table", "border_color = 'red'", false, 0},
      {"three channels", "border_color = { 255, 200, 180 }", false, 0},
      {"a channel past 255", "border_color = { 255, 300, 0, 0 }", false, 0},
      {"a channel that is no number", "border_color = { 255, 'x', 0, 0 }", false, 0},
      {"no border_color", "max_textures = 1", false, 0},
      {"a file that does not run", "border_color = {", false, 0},
      {"a file that never ends", "while true do end", false, 0},
      {"a file that reaches for the system", "os.exit(1)", false, 0},
  };
  int n = 0;
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "g_back_case_" + std::to_string(n++);
    if (c.file != nullptr)
      engine_.program().Write("config_gamedata/g_back/" + name + ".lua", c.file);
    CurrentLevel.back_name = name;
    std::uint32_t argb = 0x12345678u;
    EXPECT_EQ(GameFieldHud().BorderColour(&argb), c.readable);
    if (c.readable) {
      EXPECT_EQ(argb, c.argb);
    }
  }
  EXPECT_EQ(ErrorLines(), 0) << "the field says it, once a level";
}

TEST_F(GameFieldGameTest, AnUnreadableBorderColourIsSaidOnceALevel) {
  Game("levels_back.lv_basic_1.name = 'g_back_missing'");
  for (int level = 0; level < 2; ++level) {
    SCOPED_TRACE(level);
    hge_->ClearLogLines();
    OpenLevel();
    ClickTheStartWindow();
    RunUntilIdle();
    EXPECT_EQ(CountLogLines("border_color of the level's background cannot be read"), 1);
    CloseLevelScreen();
  }
}

TEST_F(GameFieldGameTest, TheFieldDrawsThroughItsViewFromTheLevelsOpeningToItsClose) {
  EXPECT_EQ(AttachedGameFieldView(), nullptr);
  OpenLevel();
  GameFieldView* view = AttachedGameFieldView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(&GameField().view(), view);
  EXPECT_TRUE(view->Node(0, 0, FieldSlot::kTile)) << "the level's first cell has its floor";
  CloseLevelScreen();
  EXPECT_EQ(AttachedGameFieldView(), nullptr);
  EXPECT_NE(&GameField().view(), static_cast<FieldView*>(view));
  // A test's own view is left alone by the close.
  NullFieldView own;
  AttachGameFieldView();
  GameField().SetView(&own);
  ReleaseGameFieldView();
  EXPECT_EQ(&GameField().view(), &own);
  GameField().SetView(nullptr);
}

}  // namespace
}  // namespace tolvarin
