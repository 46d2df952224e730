// A new player's first chain on the default data: the first level is loaded into the game's field
// with its real view, three connected chips of one colour are found through the field model, and
// the mouse is held over their centres and released. The field is stepped as the level screen
// steps it (input, update, drawing) on the headless back end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/field_view.h"
#include "game/level/level_booking.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/game/field/field_test_support.h"
#include "tests/support/field_on_the_level.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// The game's view, with the sounds, pool nodes and falls it was asked for written down.
class WatchedView : public GameFieldView {
 public:
  void PlaySound(const std::string& name) override {
    sounds.push_back(name);
    GameFieldView::PlaySound(name);
  }
  int AddToPool(FieldPool pool, const std::string& node, const std::string& fx, float x,
                float y) override {
    pooled.push_back(node);
    return GameFieldView::AddToPool(pool, node, fx, x, y);
  }
  void StartFxBetween(int column, int row, FieldSlot slot, const std::string& fx, FieldPoint from,
                      FieldPoint to, int pause, int restart_mode) override {
    if (fx == "padenie_el_na_pole") (from.y == -40.0f ? dropped : fallen)++;
    GameFieldView::StartFxBetween(column, row, slot, fx, from, to, pause, restart_mode);
  }
  int Count(const std::vector<std::string>& list, const std::string& prefix) const {
    int n = 0;
    for (const std::string& s : list) n += s.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  std::vector<std::string> sounds;
  std::vector<std::string> pooled;
  int dropped = 0;
  int fallen = 0;
};

struct Play {
  GameHarness& game;
  _G_GAMEFIELD& field;
  tolvarin_test::TestInput& input;
  void Frame() { qelt_test::FieldFrame(game, field); }
  void HoldOver(const CellPos& c, int frames) {
    input.down = true;
    input.x = field.View(c.column, c.row).pixelX;
    input.y = field.View(c.column, c.row).pixelY;
    for (int i = 0; i < frames; ++i) Frame();
  }
};

// Three drag candidates of one colour, each the neighbour of the one before, as low on the field
// as they come (so that the cells above them fall).
std::vector<CellPos> ThreeInARow(_G_GAMEFIELD& f) {
  auto chip = [&f](const CellPos& p, int kind) {
    const _G_GAMEFIELD::CellContent& c = f.Content(p.column, p.row);
    return f.View(p.column, p.row).exists && f.View(p.column, p.row).occupied && c.hasElement &&
           !c.blackChip && c.keyDoorType == 0 && c.kind == kind;
  };
  for (int row = kFieldRows - 1; row >= 0; --row)
    for (int column = 0; column < kFieldColumns; ++column) {
      const CellPos a{column, row};
      const int kind = f.Content(column, row).kind;
      if (kind < 0 || kind > 6 || !chip(a, kind)) continue;
      f.GetNeighbours(column, row, kind, 5);
      const std::array<CellPos, 6> first = f.neighbourScratch;
      for (const CellPos& b : first) {
        if (b.column < 0 || !chip(b, kind)) continue;
        f.GetNeighbours(b.column, b.row, kind, 5);
        for (const CellPos& c : f.neighbourScratch)
          if (c.column >= 0 && !(c.column == column && c.row == row) && chip(c, kind))
            return {a, b, c};
      }
    }
  return {};
}

TEST(FieldChains, ANewPlayersFirstChainVanishesTheFieldRefillsAndAnIdleFieldHints) {
  GameHarness game;
  qelt_test::StartToTheMenu(game);
  WatchedView view;
  tolvarin_test::TestInput input;
  _G_GAMEFIELD& field = GameField();
  field.SetPorts(&view, nullptr, nullptr);
  field.SetInput(&input);
  StartLevel();
  ASSERT_EQ(CurrentLevel.file, "level_1_01_normal");
  Play play{game, field, input};
  field.Appear();
  for (int i = 0; i < 600 && field.appearRunning; ++i) play.Frame();
  ASSERT_FALSE(field.appearRunning);
  ASSERT_TRUE(field.fieldShown);
  ASSERT_EQ(field.turnPhase, 3);
  const std::size_t logFrom = game.LogLines().size();

  const std::vector<CellPos> cells = ThreeInARow(field);
  ASSERT_EQ(cells.size(), 3u);
  const int skin = field.Content(cells[0].column, cells[0].row).skin;
  for (const CellPos& c : cells) play.HoldOver(c, 3);
  EXPECT_EQ(field.chainLength, 3);
  input.down = false;
  input.released = true;
  play.Frame();
  input.released = false;
  input.x = input.y = -100;
  EXPECT_EQ(view.Count(view.sounds, "g_select_"), 3);
  EXPECT_EQ(view.Count(view.sounds, "g_chain_"), 1);

  int frames = 0;
  for (; frames < 61 && field.turnPhase != 3; ++frames) play.Frame();
  EXPECT_EQ(field.turnPhase, 3) << "the turn closes within a second";
  EXPECT_EQ(view.Count(view.pooled, "element_fly_0_" + std::to_string(skin)), 3) << "flew off";
  EXPECT_GE(view.dropped, 3) << "new chips dropped in";
  EXPECT_GT(view.fallen, 0) << "the columns above fell";
  for (int i = 0; i < 120; ++i) play.Frame();
  for (int i = 0; i < kFieldCells; ++i) {
    const _G_GAMEFIELD::CellView& v = field.cellViews[i];
    if (!v.exists) continue;
    EXPECT_TRUE(v.occupied) << i;
    EXPECT_FALSE(field.cellContents[i].moving) << i;
  }

  // Seven seconds without a touch bring up the hint.
  field.hintTimer = 0;
  for (int i = 0; i < 7000 / 16 + 10 && !field.hintShown; ++i) play.Frame();
  EXPECT_TRUE(field.hintShown);
  qelt_test::ExpectNoErrorLogged(game, logFrom);

  qelt_test::ReleaseTheField(field);
}

}  // namespace
}  // namespace tolvarin
