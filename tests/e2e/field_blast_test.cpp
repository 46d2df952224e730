// A chain through a bomb beside a cross line bonus on the default data's first level: the blast
// preview while dragging, the chain reaction after the release played out frame by frame with the
// game's own view, its sounds, the task count and the refill, and the bomb's spark drawn over its
// pulsing body.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/field_view.h"
#include "game/level/level_booking.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/game/field/field_test_support.h"
#include "tests/support/field_on_the_level.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// The game's view, with the preview effects it started written down.
class WatchedView : public GameFieldView {
 public:
  void StartFx(int column, int row, FieldSlot slot, const std::string& fx, int pause,
               int restart_mode) override {
    if (slot == FieldSlot::kBlastHighlight && fx == "Poyavl_Sbit_Bomboy") ++previews;
    GameFieldView::StartFx(column, row, slot, fx, pause, restart_mode);
  }
  int AddToPool(FieldPool pool, const std::string& node, const std::string& fx, float x,
                float y) override {
    pooled.push_back(node);
    return GameFieldView::AddToPool(pool, node, fx, x, y);
  }
  int AddToPoolBetween(FieldPool pool, const std::string& node, const std::string& fx,
                       FieldPoint from, FieldPoint to, int pause) override {
    bolts.push_back(node);
    return GameFieldView::AddToPoolBetween(pool, node, fx, from, to, pause);
  }
  int previews = 0;
  std::vector<std::string> pooled;
  std::vector<std::string> bolts;
};

// The level's HUD, with the task progress counted.
class CountingHud : public GameFieldHud {
 public:
  void AddProgress(int task, int amount, int param) override {
    progress[task] += amount;
    GameFieldHud::AddProgress(task, amount, param);
  }
  std::map<int, int> progress;
};

LayoutElement Element(int code, int column, int row) {
  LayoutElement e;
  e.code = code;
  e.column = column;
  e.row = row;
  return e;
}

int QuadIndex(const std::vector<platform::hgeQuad>& quads, const char* texture) {
  const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(texture);
  if (!t || t->GetHandle() == 0) return -1;
  for (std::size_t i = 0; i < quads.size(); ++i)
    if (quads[i].tex == t->GetHandle()) return static_cast<int>(i);
  return -1;
}

TEST(FieldBlast, AChainThroughABombSetsOffTheLineBonusBesideItInItsTimedOrder) {
  GameHarness game;
  qelt_test::StartToTheMenu(game);
  WatchedView view;
  CountingHud hud;
  tolvarin_test::TestInput input;
  _G_GAMEFIELD& field = GameField();
  field.SetPorts(&view, &hud, nullptr);
  field.SetInput(&input);
  StartLevel();
  ASSERT_EQ(CurrentLevel.file, "level_1_01_normal");

  // Columns 0 to 5 of every row: two chips of colour 0 above a bomb at (2, 5), a cross line
  // bonus at (3, 5) beside it; the other chips take colours 1 and 2 by turns.
  LevelLayout layout = field.layout();
  for (auto& row : layout.tiles) row.fill(0);
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < 6; ++column) layout.tiles[row][column] = 1;
  layout.elements = {Element(0, 2, 3), Element(0, 2, 4), Element(31, 2, 5), Element(29, 3, 5)};
  ASSERT_TRUE(field.StartLevel(layout));
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < 6; ++column) {
      _G_GAMEFIELD::CellContent& c = field.Content(column, row);
      const bool chain = column == 2 && (row == 3 || row == 4);
      if (c.kind >= 0 && c.kind <= 6 && !chain) {
        c.kind = 1 + (column + row) % 2;
        c.skin = layout.skins[c.kind];
        field.CreateCellNode(column, row);
      }
    }
  ASSERT_EQ(field.Content(2, 5).kind, kKindBomb);
  ASSERT_EQ(field.Content(3, 5).kind, 29);

  // As the level screen steps it: the level's delayed calls, then the field.
  auto frame = [&] {
    CurrentLevel.delayed_calls.Update(-1);
    qelt_test::FieldFrame(game, field);
  };
  field.Appear();
  for (int i = 0; i < 600 && field.appearRunning; ++i) frame();
  ASSERT_TRUE(field.fieldShown);
  for (int i = 0; i < 120 && field.turnPhase != 3; ++i) frame();
  ASSERT_EQ(field.turnPhase, 3);
  const std::size_t logFrom = game.LogLines().size();

  // The bomb pulses with its spark and glow over its body.
  frame();
  const std::vector<platform::hgeQuad> quads = game.hge()->last_frame_quads();
  const int body = QuadIndex(quads, "g_field_bomb");
  const int glow = QuadIndex(quads, "g_field_bomb_spark_glow");
  const int spark = QuadIndex(quads, "g_field_bomb_spark");
  ASSERT_GE(body, 0);
  EXPECT_GT(glow, body);
  EXPECT_GT(spark, glow);
  const float bodyX = (quads[body].v[0].x + quads[body].v[2].x) / 2;
  const float sparkX = (quads[spark].v[0].x + quads[spark].v[2].x) / 2;
  const float sparkY = (quads[spark].v[0].y + quads[spark].v[2].y) / 2;
  EXPECT_GT(sparkX, bodyX) << "the fuse leans right";
  EXPECT_LT(sparkY, field.View(2, 5).pixelY - 10) << "the spark sits on top";

  // The drag: onto the bomb, its six neighbours light up.
  const std::vector<std::pair<int, int>> around = {{2, 4}, {3, 4}, {3, 5}, {2, 6}, {1, 5}, {1, 4}};
  for (int row = 3; row <= 5; ++row) {
    input.down = true;
    input.x = field.View(2, row).pixelX;
    input.y = field.View(2, row).pixelY;
    for (int i = 0; i < 3; ++i) frame();
  }
  ASSERT_EQ(field.chainLength, 3);
  for (const auto& [c, r] : around) EXPECT_TRUE(field.View(c, r).blastMark) << c << " " << r;
  EXPECT_EQ(view.previews, 6);
  input.down = false;
  input.released = true;
  frame();
  input.released = false;
  input.x = input.y = -100;
  for (const _G_GAMEFIELD::CellView& v : field.cellViews) EXPECT_FALSE(v.blastMark);

  // The chain reaction, frame by frame: the frame each cell first bursts.
  std::map<std::pair<int, int>, int> burst;
  bool explosionSound = false, lightningSound = false;
  int frames = 0;
  for (; frames < 1500; ++frames) {
    frame();
    explosionSound = explosionSound || qelt_engine::Sound::IsPlaying("g_bomb_expl");
    lightningSound = lightningSound || qelt_engine::Sound::IsPlaying("g_lightning");
    for (int column = 0; column < 6; ++column)
      for (int row = 0; row < kFieldRows; ++row) {
        const _G_GAMEFIELD::CellContent& c = field.Content(column, row);
        bool done = false;
        for (bool d : c.removalDone) done = done || d;
        if (done && !burst.count({column, row})) burst[{column, row}] = frames;
      }
    if (frames > 30 && field.fieldIdle && field.turnPhase == 3) break;
  }
  EXPECT_LT(frames, 1500) << "the field came to rest";
  EXPECT_TRUE(explosionSound);
  EXPECT_TRUE(lightningSound);
  EXPECT_EQ(hud.progress[11], 2) << "the bomb and the line bonus";
  EXPECT_EQ(std::count(view.pooled.begin(), view.pooled.end(), "vzriv_bomba"), 1);
  EXPECT_EQ(view.bolts.size(), 4u) << "one bolt a line";
  // The chain and the bomb's ring first, then each line of the bonus a cell every 150 ms.
  const int first = burst[{2, 3}];
  for (const auto& cell : around) EXPECT_EQ(burst[cell], first) << cell.first << " " << cell.second;
  const std::vector<std::vector<std::pair<int, int>>> lines = {
      {{3, 5}, {4, 5}, {5, 4}}, {{3, 5}, {4, 6}, {5, 6}}, {{1, 6}, {0, 7}}};
  for (const auto& line : lines)
    for (std::size_t i = 1; i < line.size(); ++i) {
      ASSERT_TRUE(burst.count(line[i])) << line[i].first << " " << line[i].second;
      const int gap = burst[line[i]] - burst[line[i - 1]];
      EXPECT_GE(gap, 8) << line[i].first << " " << line[i].second;
      EXPECT_LE(gap, 11) << line[i].first << " " << line[i].second;
    }
  // The field refilled.
  for (int column = 0; column < 6; ++column)
    for (int row = 0; row < kFieldRows; ++row)
      EXPECT_TRUE(field.View(column, row).occupied) << column << " " << row;
  qelt_test::ExpectNoErrorLogged(game, logFrom);

  qelt_test::ReleaseTheField(field);
}

}  // namespace
}  // namespace tolvarin
