// One chain on the default data's first level, with blockers and pickups set around it: a chain
// of three through a locked chip on a tile, beside a monolith on the bottom of the next column
// that hides a gem, with a stone and a chest stacked on that monolith. The field is stepped as the
// level screen steps it, with the game's own view, and played through the mouse until it is idle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/field_view.h"
#include "game/level/level_booking.h"
#include "game/level/level_stats.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/game/field/field_test_support.h"
#include "tests/support/field_on_the_level.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// The game's view, with the pool nodes and flights it was asked for written down.
class WatchedView : public GameFieldView {
 public:
  int AddToPool(FieldPool pool, const std::string& node, const std::string& fx, float x,
                float y) override {
    pooled.push_back(node + " " + fx);
    return GameFieldView::AddToPool(pool, node, fx, x, y);
  }
  int AddToPoolBetween(FieldPool pool, const std::string& node, const std::string& fx,
                       FieldPoint from, FieldPoint to, int pause) override {
    flights.push_back(node);
    return GameFieldView::AddToPoolBetween(pool, node, fx, from, to, pause);
  }
  bool Has(const std::vector<std::string>& list, const std::string& prefix) const {
    for (const std::string& s : list)
      if (s.rfind(prefix, 0) == 0) return true;
    return false;
  }
  std::vector<std::string> pooled;
  std::vector<std::string> flights;
};

LayoutElement Element(int code, int column, int row) {
  LayoutElement e;
  e.code = code;
  e.column = column;
  e.row = row;
  return e;
}

TEST(FieldBreaks, AChainBreaksALockAndATileAndTheMonolithsGemStoneAndChestLeave) {
  GameHarness game;
  qelt_test::StartToTheMenu(game);
  WatchedView view;
  tolvarin_test::TestInput input;
  _G_GAMEFIELD& field = GameField();
  field.SetPorts(&view, nullptr, nullptr);
  field.SetInput(&input);
  StartLevel();
  ASSERT_EQ(CurrentLevel.file, "level_1_01_normal");

  // Columns 0 to 4 of rows 0 to 10, but column 3 ends at row 8.
  LevelLayout layout = field.layout();
  for (auto& row : layout.tiles) row.fill(0);
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < 5; ++column) layout.tiles[row][column] = 1;
  layout.tiles[9][3] = layout.tiles[10][3] = 0;
  layout.tiles[8][2] = layout.tiles[7][2] = 2;  // one tile layer each
  layout.elements.clear();
  for (int row = 6; row <= 8; ++row) layout.elements.push_back(Element(0, 2, row));
  layout.elements.push_back(Element(91, 2, 8));  // the lower chain cell is locked
  LayoutElement monolith = Element(81, 3, 8);    // one step left
  monolith.dragKam = 4;                          // a gem, picture 3
  layout.elements.push_back(monolith);
  layout.elements.push_back(Element(19, 3, 7));
  LayoutElement chest = Element(40, 3, 6);
  chest.prize[0] = {1, 100, 101};
  layout.elements.push_back(chest);
  // The other chips take colours 1 and 2 by turns, so that the chain is the only one of colour 0.
  ASSERT_TRUE(field.StartLevel(layout));
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < 5; ++column) {
      _G_GAMEFIELD::CellContent& c = field.Content(column, row);
      const bool chain = column == 2 && row >= 6 && row <= 8;
      if (c.kind >= 0 && c.kind <= 6 && !chain) {
        c.kind = 1 + (column + row) % 2;
        c.skin = layout.skins[c.kind];
        field.CreateCellNode(column, row);
      }
    }
  ASSERT_EQ(field.View(3, 8).monolithHits, 0);
  ASSERT_EQ(field.Content(3, 7).kind, kKindStone);
  ASSERT_EQ(field.Content(3, 6).kind, kKindChest);

  auto frame = [&] { qelt_test::FieldFrame(game, field); };
  field.Appear();
  for (int i = 0; i < 600 && field.appearRunning; ++i) frame();
  ASSERT_TRUE(field.fieldShown);
  for (int i = 0; i < 120 && field.turnPhase != 3; ++i) frame();
  ASSERT_EQ(field.turnPhase, 3);
  ASSERT_EQ(field.Content(3, 7).kind, kKindStone) << "the stone waits on the monolith";
  const std::size_t logFrom = game.LogLines().size();
  const int statsGoldBefore = LevelStats::gold;

  for (int row = 6; row <= 8; ++row) {
    input.down = true;
    input.x = field.View(2, row).pixelX;
    input.y = field.View(2, row).pixelY;
    for (int i = 0; i < 3; ++i) frame();
  }
  ASSERT_EQ(field.chainLength, 3);
  input.down = false;
  input.released = true;
  frame();
  input.released = false;
  input.x = input.y = -100;

  int frames = 0;
  for (; frames < 1200; ++frames) {
    frame();
    if (frames > 30 && field.fieldIdle && field.turnPhase == 3 && !field.chestOpening &&
        !field.coinsLanding)
      break;
  }
  EXPECT_LT(frames, 1200) << "the field came to rest";
  EXPECT_EQ(field.View(2, 8).lockCount, 0) << "the lock broke";
  EXPECT_EQ(field.View(2, 7).tileLayers, 0) << "the tile broke";
  EXPECT_EQ(field.View(3, 8).monolithHits, -1) << "the monolith broke";
  // The gold is booked when its flight lands; the statistics count it at the award.
  EXPECT_GE(LevelStats::gold - statsGoldBefore, 200) << "the tile's and the gem's gold";
  bool sank = false;
  for (const std::string& p : view.pooled)
    sank = sank || (p.rfind("kamen_", 0) == 0 && p.find(" kamen_vniz") != std::string::npos);
  EXPECT_TRUE(sank) << "the stone sank";
  EXPECT_TRUE(view.Has(view.flights, "sunduk_show")) << "the chest flew";
  for (int row = 0; row <= 8; ++row) {
    const int kind = field.Content(3, row).kind;
    if (field.View(3, row).occupied) {
      EXPECT_TRUE(kind != kKindGem && kind != kKindStone && kind != kKindChest) << row;
    }
  }
  qelt_test::ExpectNoErrorLogged(game, logFrom);

  qelt_test::ReleaseTheField(field);
}

}  // namespace
}  // namespace tolvarin
