// A new player's first level won through its task, in the game's own loop on the default data:
// the start window lists the level's chip task, chains of that colour drawn with the mouse fill
// the task's bar, the task completes and pays its gold, the win sequence runs, the results window
// is clicked away, and the map shows the gold that the profile file holds with the next level.
// And the task's slot as the player reads it, closed and opened with the mouse: its text wholly
// on the screen, its prize too once opened.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/map_hud.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/level/windows/level_start.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/support/drawn_boxes.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

// The level's gold on the timer panel: still to count up, and counted.
int LevelGold() { return _G_INT_TIMER::gold + _G_INT_TIMER::gold_number; }

using qelt_test::GameHarness;

// Three chips of the skin, each the neighbour of the one before, as low on the field as they come.
std::vector<CellPos> ThreeOfSkin(_G_GAMEFIELD& f, int skin) {
  auto chip = [&f, skin](const CellPos& p) {
    if (p.column < 0 || p.row < 0) return false;
    const _G_GAMEFIELD::CellContent& c = f.Content(p.column, p.row);
    return f.View(p.column, p.row).exists && f.View(p.column, p.row).occupied && c.hasElement &&
           !c.blackChip && c.keyDoorType == 0 && c.skin == skin;
  };
  for (int row = kFieldRows - 1; row >= 0; --row)
    for (int column = 0; column < kFieldColumns; ++column) {
      const CellPos a{column, row};
      if (!chip(a)) continue;
      const int kind = f.Content(column, row).kind;
      f.GetNeighbours(column, row, kind, 5);
      const std::array<CellPos, 6> first = f.neighbourScratch;
      for (const CellPos& b : first) {
        if (!chip(b)) continue;
        f.GetNeighbours(b.column, b.row, kind, 5);
        for (const CellPos& c : f.neighbourScratch)
          if (chip(c) && !(c.column == column && c.row == row)) return {a, b, c};
      }
    }
  return {};
}

TEST(LevelGoalsEndToEnd, ANewPlayerCompletesTheFirstLevelsChipTaskAndWinsBackToTheMap) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  platform::headless::HgeImpl* hge = game.hge();
  namespace T = _G_INT_TASK;

  enum class Step { kLoading, kComic, kMap, kStartWindow, kPlaying, kWinning, kBackOnMap, kDone };
  Step step = Step::kLoading;
  int wait = 0;
  bool key_held = false;
  auto tap = [&](int key) {
    if (!key_held) {
      hge->KeyDown(key);
      key_held = true;
      return false;
    }
    hge->KeyUp(key);
    key_held = false;
    return true;
  };
  std::string row_text;
  int row_icons = 0;
  std::vector<int> progress_seen;
  std::vector<float> bar_seen;
  std::vector<CellPos> chain;
  std::size_t chain_at = 0;
  // The level's gold on the timer panel, pending and counted up, while the task's completion waits
  // to pay, and once it has.
  int gold_before_prize = -1;
  int gold_after_prize = -1;
  bool won = false;
  bool results_seen = false;

  game.RunLoop(
      [&](int) {
        if (IsTransitionRunning() && !key_held) return;
        switch (step) {
          case Step::kLoading:
            if (_A13_INTRO::IsReady() && tap(platform::HGEK_SPACE)) step = Step::kComic;
            break;
          case Step::kComic:
            if (IsScreenOpen(ScreenId::Comics) && tap(platform::HGEK_SPACE)) step = Step::kMap;
            break;
          case Step::kMap:
            if (!IsScreenOpen(ScreenId::MapHud)) break;
            hge->MoveMouse(902, 712);
            if (++wait < 90) break;
            if (tap(platform::HGEK_LBUTTON)) {
              step = Step::kStartWindow;
              wait = 0;
            }
            break;
          case Step::kStartWindow:
            if (!IsScreenOpen(ScreenId::LevelStart) || !_A35_LEVELSTART::prompt_shown) break;
            if (row_text.empty()) {
              row_text = qelt_engine::ToNarrow(_A35_LEVELSTART::rows[0].task_text->GetText());
              for (const auto& row : _A35_LEVELSTART::rows)
                row_icons += row.task_icon_holder->GetChildCount();
            }
            if (tap(platform::HGEK_LBUTTON)) step = Step::kPlaying;
            break;
          case Step::kPlaying: {
            _G_GAMEFIELD& field = GameField();
            const _G_INT_TASK_SLOT& slot = T::slots[0];
            if (progress_seen.empty() || progress_seen.back() != slot.progress) {
              progress_seen.push_back(slot.progress);
              bar_seen.push_back(slot.progress_bar->GetSprite().GetWidth());
            }
            if (slot.completing) {
              if (key_held) tap(platform::HGEK_LBUTTON);
              hge->MoveMouse(-50, -50);
              step = Step::kWinning;
              break;
            }
            if (chain_at < chain.size()) {
              // One cell of the chain a few frames, the button held.
              const auto& v = field.View(chain[chain_at].column, chain[chain_at].row);
              hge->MoveMouse(v.pixelX, v.pixelY);
              if (!key_held) tap(platform::HGEK_LBUTTON);
              if (++wait >= 4) {
                wait = 0;
                ++chain_at;
              }
              break;
            }
            if (key_held) {
              tap(platform::HGEK_LBUTTON);
              break;
            }
            if (!CurrentLevel.running || !field.fieldIdle || field.turnPhase != 3) break;
            chain = ThreeOfSkin(field, slot.param);
            // No three of the task's colour touch: a chain of another colour stirs the field.
            for (int skin = 0; skin < 8 && chain.empty(); ++skin)
              if (skin != slot.param) chain = ThreeOfSkin(field, skin);
            chain_at = 0;
            if (chain.empty()) ADD_FAILURE() << "no chain on the field";
            break;
          }
          case Step::kWinning:
            if (T::slots[0].completion_step == 1) gold_before_prize = LevelGold();
            if (T::slots[0].completion_step == 3 && gold_after_prize < 0)
              gold_after_prize = LevelGold();
            won = won || _G_GAME::won;
            if (IsScreenOpen(ScreenId::Results)) {
              results_seen = true;
              if (++wait > 30 && tap(platform::HGEK_LBUTTON)) wait = 0;
              break;
            }
            // The first won level earns a trophy, whose screen comes before the map.
            if (results_seen && IsScreenOpen(ScreenId::Trophies) && ++wait > 30 &&
                tap(platform::HGEK_LBUTTON))
              wait = 0;
            if (results_seen && IsScreenOpen(ScreenId::MapHud) && !IsTransitionRunning())
              step = Step::kBackOnMap;
            break;
          case Step::kBackOnMap:
            // A second trophy earned in the level shows from the map.
            if (IsScreenOpen(ScreenId::Trophies)) {
              if (++wait > 30 && tap(platform::HGEK_LBUTTON)) wait = 0;
              break;
            }
            if (CurrentProfile.gold_draw == CurrentProfile.gold && ++wait > 5) {
              step = Step::kDone;
              hge->RequestClose();
            }
            break;
          case Step::kDone: break;
        }
      },
      20000);

  ASSERT_EQ(step, Step::kDone) << "stopped at step " << static_cast<int>(step) << ", gold "
                               << CurrentProfile.gold << " shown " << CurrentProfile.gold_draw
                               << ", map " << IsScreenOpen(ScreenId::MapHud) << ", trophies "
                               << IsScreenOpen(ScreenId::Trophies);
  EXPECT_EQ(CurrentLevel.file, "level_1_01_normal");
  // The start window's first row is the chip task, with its badge.
  ASSERT_TRUE(T::present[0]);
  EXPECT_EQ(T::slots[0].type, TaskType::Chip);
  EXPECT_EQ(row_text, T::slots[0].description);
  EXPECT_NE(row_text.find("chips"), std::string::npos) << row_text;
  EXPECT_EQ(row_icons, 1);
  // The bar grew with the chains, to the whole bar.
  ASSERT_GE(progress_seen.size(), 3u);
  for (std::size_t i = 1; i < progress_seen.size(); ++i) {
    EXPECT_GT(progress_seen[i], progress_seen[i - 1]);
    EXPECT_GE(bar_seen[i], bar_seen[i - 1]);
  }
  EXPECT_EQ(progress_seen.back(), T::slots[0].target);
  EXPECT_TRUE(T::slots[0].completed);
  EXPECT_TRUE(won);
  EXPECT_TRUE(results_seen);

  // The prize's gold is booked with the level's: the profile holds it and the next level.
  EXPECT_EQ(CurrentProfile.level_common, 1);
  EXPECT_EQ(T::slots[0].prize_kind, TaskPrizeKind::Gold);
  EXPECT_EQ(gold_after_prize - gold_before_prize, T::slots[0].prize_amount);
  EXPECT_GE(CurrentProfile.gold, T::slots[0].prize_amount);
  const std::string profile =
      game.ReadUser("profile_" + std::to_string(ProfileList.slot[ProfileList.active_num]) + ".lua");
  EXPECT_NE(profile.find("\ngold = " + std::to_string(CurrentProfile.gold) + ";"),
            std::string::npos)
      << profile;
  EXPECT_NE(profile.find("\nlevel_common = 1;"), std::string::npos);
  const auto& gold_text = _A3_MAP::GoldTextForTests();
  ASSERT_TRUE(gold_text);
  EXPECT_EQ(qelt_engine::ToNarrow(gold_text->GetText()), std::to_string(CurrentProfile.gold));
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;
}

// What is wrong with where the slot's texts were drawn in the frame; "" when nothing is. Its
// text lies wholly on the screen, on its plaque and clear of its badge; its prize's text lies
// wholly behind the screen's edge while the slot is closed, and wholly on the screen and the plaque
// once it is opened: no text is cut by the edge.
std::string WhereTheSlotsTextsLie(const _G_INT_TASK_SLOT& slot,
                                  const std::vector<platform::hgeQuad>& frame, bool opened) {
  using qelt_test::Box;
  const Box screen{0, 0, 1024, 768};
  const std::vector<Box> plaque = qelt_test::DrawnBoxes(
      dynamic_cast<const qelt_engine::ImageNode*>(slot.main_node.get()), frame);
  const std::vector<Box> badge =
      qelt_test::DrawnBoxes(dynamic_cast<const qelt_engine::ImageNode*>(slot.icon.get()), frame);
  const std::vector<Box> text = qelt_test::LetterBoxes(slot.desc_text.get(), frame);
  const std::vector<Box> prize = qelt_test::LetterBoxes(slot.prize_text.get(), frame);
  std::ostringstream out;
  const char* state = opened ? "opened: " : "closed: ";
  if (plaque.empty() || badge.empty()) return std::string(state) + "no plaque or badge drawn";
  if (text.empty()) out << state << "no text drawn; ";
  for (const Box& b : text) {
    if (!qelt_test::Inside(b, screen)) out << state << "a letter off the screen at " << b << "; ";
    if (!qelt_test::Inside(b, plaque[0])) out << state << "a letter off the plaque at " << b << "; ";
    if (qelt_test::Overlap(b, badge[0])) out << state << "a letter on the badge at " << b << "; ";
  }
  if (opened && prize.empty()) out << state << "no prize drawn; ";
  for (const Box& b : prize) {
    if (!opened && b.x1 > screen.x0 + 0.5f)
      out << state << "the prize shows at " << b << "; ";
    if (opened && (!qelt_test::Inside(b, screen) || !qelt_test::Inside(b, plaque[0])))
      out << state << "the prize off the screen or the plaque at " << b << "; ";
  }
  return out.str();
}

TEST(LevelGoalsEndToEnd, TheTaskSlotsTextLiesWhollyOnTheScreenClosedAndOpened) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  platform::headless::HgeImpl* hge = game.hge();
  namespace T = _G_INT_TASK;

  enum class Step { kLoading, kComic, kMap, kStartWindow, kClosed, kHover, kOpening, kDone };
  Step step = Step::kLoading;
  int wait = 0;
  bool key_held = false;
  auto tap = [&](int key) {
    if (!key_held) {
      hge->KeyDown(key);
      key_held = true;
      return false;
    }
    hge->KeyUp(key);
    key_held = false;
    return true;
  };
  auto settled = [](const _G_INT_TASK_SLOT& slot) {
    return !slot.main_node || !slot.main_node->GetFx() || slot.main_node->GetFx()->IsFinished();
  };
  std::string closed, opened;
  bool closed_seen = false, opened_seen = false;

  game.RunLoop(
      [&](int) {
        if (IsTransitionRunning() && !key_held) return;
        const _G_INT_TASK_SLOT& slot = T::slots[0];
        switch (step) {
          case Step::kLoading:
            if (_A13_INTRO::IsReady() && tap(platform::HGEK_SPACE)) step = Step::kComic;
            break;
          case Step::kComic:
            if (IsScreenOpen(ScreenId::Comics) && tap(platform::HGEK_SPACE)) step = Step::kMap;
            break;
          case Step::kMap:
            if (!IsScreenOpen(ScreenId::MapHud)) break;
            hge->MoveMouse(902, 712);
            if (++wait < 90) break;
            if (tap(platform::HGEK_LBUTTON)) {
              step = Step::kStartWindow;
              wait = 0;
            }
            break;
          case Step::kStartWindow:
            if (!IsScreenOpen(ScreenId::LevelStart) || !_A35_LEVELSTART::prompt_shown) break;
            if (tap(platform::HGEK_LBUTTON)) {
              hge->MoveMouse(600, 740);
              step = Step::kClosed;
            }
            break;
          case Step::kClosed:
            if (!CurrentLevel.running || !GameField().fieldIdle || !T::present[0] ||
                !settled(slot) || slot.main_node->GetPosition().x != slot.pos_show.x)
              break;
            closed = WhereTheSlotsTextsLie(slot, hge->last_frame_quads(), false);
            closed_seen = true;
            // The pointer rests on the slot's part on the screen.
            hge->MoveMouse(60, slot.pos_show.y);
            step = Step::kHover;
            break;
          case Step::kHover:
            if (!slot.hovered && !key_held) break;
            if (tap(platform::HGEK_LBUTTON)) step = Step::kOpening;
            break;
          case Step::kOpening:
            if (!slot.open || !settled(slot) || ++wait < 3) break;
            opened = WhereTheSlotsTextsLie(slot, hge->last_frame_quads(), true);
            opened_seen = true;
            step = Step::kDone;
            hge->RequestClose();
            break;
          case Step::kDone: break;
        }
      },
      6000);

  ASSERT_EQ(step, Step::kDone) << "stopped at step " << static_cast<int>(step);
  EXPECT_EQ(CurrentLevel.file, "level_1_01_normal");
  ASSERT_TRUE(closed_seen && opened_seen);
  EXPECT_FALSE(T::slots[0].description.empty());
  EXPECT_EQ(closed, "") << T::slots[0].description;
  EXPECT_EQ(opened, "") << T::slots[0].description;
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tolvarin
