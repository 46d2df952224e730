// The long run: the real game on the default data, played by a seeded random player for many
// frames over several sessions (a close the game accepts ends a session, and the game starts again
// on the same per-user folder). Over the random hand, a player who knows the game now and then
// takes the ways a real one does: into levels, chains over the field (from its hint, and ones the
// rules refuse), the in-game menu with restart and abort, the shop, every window, another player.
// It passes when nothing crashes, no frame stalls, no level leaves the player without input for
// more than a few seconds unless it is ending, no error line appears that the default data
// should not give, the files the game saved load back through the game's own loaders, and a later
// start on that folder still reaches the main menu.
//
// QELT_SOAK_FRAMES sets the number of frames (CI runs a short soak; scripts/soak the long one),
// QELT_SOAK_SEED the random player's seed. A failure names the seed, the session and the frame, so
// the same run can be made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/map_hud.h"
#include "game/city/shop.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/windows/abort_level.h"
#include "game/level/windows/level_failed.h"
#include "game/level/windows/level_start.h"
#include "game/level/windows/pause_menu.h"
#include "game/menus/build_info.h"
#include "game/menus/confirm_dialog.h"
#include "game/menus/exit_dialog.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/menus/options_window.h"
#include "game/players/delete_player_dialog.h"
#include "game/players/game_mode_dialog.h"
#include "game/players/new_player_dialog.h"
#include "game/players/player_list_window.h"
#include "game/players/player_name_dialog.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/map_reel.h"
#include "game/trophies/trophy_tracker.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_config.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_menu.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "tests/support/frame_watchdog.h"
#include "tests/support/game_harness.h"
#include "tests/support/level_stall_watch.h"
#include "tests/support/random_player.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// The error lines the default data gives by design, each at most once a session: the logo screen
// counts its logos up to the first one the data lacks, which the lookup reports.
const char* const kExpectedErrors[] = {
    "can't find resouce : logo_4",
};

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return end != nullptr && *end == '\0' && value > 0 ? value : fallback;
}

// The file as the game's loaders see it: text mode writes CR LF.
std::string WithoutCarriageReturns(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (c != '\r') out += c;
  return out;
}

long RssKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// A point inside a named hit area of intersects.lua, found by trying points of the canvas; false
// when the data has no such area.
bool PointInArea(const std::string& group, const std::string& name, std::pair<float, float>* at) {
  for (int y = 0; y < 768; y += 4)
    for (int x = 0; x < 1024; x += 4)
      if (TestIntersect(group, name, x, y, kNoPosition, kNoPosition)) {
        *at = {static_cast<float>(x) + 2.0f, static_cast<float>(y) + 2.0f};
        return true;
      }
  return false;
}

bool IsFinite(const platform::hgeQuad& q) {
  for (const platform::hgeVertex& v : q.v)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !std::isfinite(v.tx) ||
        !std::isfinite(v.ty))
      return false;
  return true;
}

bool IsActivePlayerNamed() {
  const int active = ProfileList.active_num;
  return active >= 0 && active < kProfileEntries && ProfileList.is_live[active] &&
         !IsTempProfileName(ProfileList.name[active]);
}

struct SoakTally {
  long frames = 0;
  int sessions = 0;
  int closes_accepted = 0;
  int closes_refused = 0;
  int quits = 0;  // the game ended its loop by itself (the exit dialog's Yes)
  int bad_quads = 0;
  int stalls = 0;  // levels that took no input for longer than the stall limit
  long first_rss_kb = 0, last_rss_kb = 0;        // after the first and the last session
  std::map<int, long> screen_frames;             // screen id -> frames it was open
  std::map<std::string, int> unexpected_errors;  // line text (without its time) -> count
  std::map<std::string, int> moves;              // a knowing player's move -> times made
  long rss_min_kb = 0, rss_max_kb = 0;           // sampled after the first session
  std::vector<long> rss_after_kb;                // after each session's end
};

// The error lines of one session's engine.log that the default data should not give.
void CollectErrors(const GameHarness& game, SoakTally* tally, int session) {
  std::map<std::string, int> expected_seen;
  for (const std::string& line : game.ErrorLines()) {
    bool expected = false;
    for (const char* text : kExpectedErrors)
      if (line.find(text) != std::string::npos && ++expected_seen[text] == 1) expected = true;
    if (expected) continue;
    // The time stamp differs from line to line; the rest names the fault.
    const std::string::size_type bar = line.find('|');
    const std::string key = bar == std::string::npos ? line : line.substr(bar);
    if (tally->unexpected_errors[key]++ == 0)
      ADD_FAILURE() << "session " << session << ": unexpected log line: " << line;
  }
}

using Point = std::pair<float, float>;

// Where a node stands on the canvas; false for a node the screen does not have.
template <typename NodePtr>
bool NodeAt(const NodePtr& node, Point* at) {
  if (!node) return false;
  const qelt_engine::NodeData& d = node->GetWorldData();
  if (!std::isfinite(d.x) || !std::isfinite(d.y)) return false;
  *at = {d.x, d.y};
  return true;
}

bool ButtonAt(const qelt_engine::Gui::MenuHandle& menu, const char* name, Point* at) {
  return menu && name != nullptr && *name != '\0' &&
         NodeAt(qelt_engine::GetChildButton(menu, name), at);
}

// The cells next to a cell, as the hexagonal field joins them.
std::vector<CellPos> Neighbours(const CellPos& p) {
  static constexpr int kEven[6][2] = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}};
  static constexpr int kOdd[6][2] = {{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  const int(*offsets)[2] = p.column % 2 ? kOdd : kEven;
  std::vector<CellPos> out;
  for (int d = 0; d < 6; ++d) {
    const CellPos n{p.column + offsets[d][0], p.row + offsets[d][1]};
    if (_G_GAMEFIELD::OnGrid(n.column, n.row)) out.push_back(n);
  }
  return out;
}

// A path of up to length cells through the cells the hint marks, each next to the one before: the
// move the field's own search found, drawn as a player would. Empty when no hint shows.
std::vector<CellPos> HintedPath(const _G_GAMEFIELD& f, int length) {
  std::vector<CellPos> hinted;
  for (int column = 0; column < kFieldColumns; ++column)
    for (int row = 0; row < kFieldRows; ++row)
      if (f.View(column, row).hinted) hinted.push_back({column, row});
  const auto is_hinted = [&f](const CellPos& p) { return f.View(p.column, p.row).hinted; };
  std::vector<CellPos> best, path;
  const std::function<void()> extend = [&] {
    if (path.size() > best.size()) best = path;
    if (static_cast<int>(best.size()) >= length) return;
    for (const CellPos& n : Neighbours(path.back())) {
      if (!is_hinted(n)) continue;
      bool used = false;
      for (const CellPos& p : path) used = used || (p.column == n.column && p.row == n.row);
      if (used) continue;
      path.push_back(n);
      extend();
      path.pop_back();
      if (static_cast<int>(best.size()) >= length) return;
    }
  };
  for (const CellPos& start : hinted) {
    path = {start};
    extend();
    if (static_cast<int>(best.size()) >= length) break;
  }
  return best;
}

std::vector<Point> CellPoints(const _G_GAMEFIELD& f, const std::vector<CellPos>& cells) {
  std::vector<Point> out;
  for (const CellPos& c : cells) {
    const auto& v = f.View(c.column, c.row);
    out.push_back({static_cast<float>(v.pixelX), static_cast<float>(v.pixelY)});
  }
  return out;
}

// True when the level has no open chip task, or the cell's chip is of an open one's colour.
bool ServesAChipTask(const _G_GAMEFIELD& f, const CellPos& cell) {
  bool any = false;
  for (int i = 0; i < kTaskSlots; ++i) {
    const _G_INT_TASK_SLOT& slot = _G_INT_TASK::slots[i];
    if (!_G_INT_TASK::present[i] || slot.completed || slot.type != TaskType::Chip) continue;
    any = true;
    if (f.Content(cell.column, cell.row).skin == slot.param) return true;
  }
  return !any;
}

// A chain the rules refuse: two cells, cells far apart, or a walk over any colour, once in a while
// starting off the field.
std::vector<Point> InvalidDrag(const _G_GAMEFIELD& f, qelt_test::RandomPlayer& player) {
  std::vector<CellPos> cells;
  for (int column = 0; column < kFieldColumns; ++column)
    for (int row = 0; row < kFieldRows; ++row)
      if (f.View(column, row).exists) cells.push_back({column, row});
  if (cells.empty()) return {};
  std::vector<CellPos> drag{cells[player.Int(0, static_cast<int>(cells.size()) - 1)]};
  const int kind = player.Int(0, 3);
  if (kind == 0) {  // two neighbours
    const std::vector<CellPos> n = Neighbours(drag.back());
    drag.push_back(n[player.Int(0, static_cast<int>(n.size()) - 1)]);
  } else if (kind == 1) {  // cells anywhere
    for (int i = player.Int(2, 4); i > 0; --i)
      drag.push_back(cells[player.Int(0, static_cast<int>(cells.size()) - 1)]);
  } else {  // a walk from neighbour to neighbour, whatever lies there
    for (int i = player.Int(2, 6); i > 0; --i) {
      const std::vector<CellPos> n = Neighbours(drag.back());
      drag.push_back(n[player.Int(0, static_cast<int>(n.size()) - 1)]);
    }
  }
  std::vector<Point> points = CellPoints(f, drag);
  if (kind == 3) points.insert(points.begin(), {2.0f, 2.0f});
  return points;
}

// The moves of a player who knows the game, made now and then over the random hand: the ways
// through the menus and windows, into a level, chains over its field, its menu with restart and
// abort, the shop's buildings and the change of player. Each is a tour of clicks or a drag the
// random player then plays; nothing here calls the game's rules.
class KnowingPlayer {
 public:
  explicit KnowingPlayer(qelt_test::RandomPlayer& player) : player_(player) {}

  // focused: in this session the player mostly plays the level it is in, so that levels are won
  // by their tasks and lost to the clock too.
  void Reset(bool focused) {
    hint_wait_ = 0;
    passed_hints_ = 0;
    hint_passing_ = false;
    focused_ = focused;
  }

  void Plan(SoakTally& tally) {
    if (player_.OnTour() || IsTransitionRunning()) return;
    tally_ = &tally;
    const bool playing = IsScreenOpen(ScreenId::Level) && CurrentLevel.running &&
                         !IsScreenOpen(ScreenId::InGameMenu) && !IsScreenOpen(ScreenId::AbortLevel);
    const bool shopping = IsScreenOpen(ScreenId::MapHud) && _A3_MAP::panelMode == 1;
    player_.SetActChance((playing || shopping) && focused_ ? 0.03 : 0.4);
    if (IsScreenOpen(ScreenId::Level)) PlanLevel();
    if (player_.OnTour()) return;
    if (IsScreenOpen(ScreenId::LevelStart) && _A35_LEVELSTART::prompt_shown && Maybe(1.0 / 30.0))
      Click("level start window", {512.0f, 600.0f});
    if (IsScreenOpen(ScreenId::InGameMenu)) PlanInGameMenu();
    // A level's end: the results counted up, or the failure's window and its skip button.
    if (IsScreenOpen(ScreenId::Results) && Maybe(1.0 / 90.0)) Click("results", {512.0f, 600.0f});
    if (IsScreenOpen(ScreenId::LevelFailed) && !_A36_LEVELFAILED::IsAppearingForTests() &&
        Maybe(1.0 / 60.0)) {
      Point at;
      if (NodeAt(_A36_LEVELFAILED::SkipButtonForTests(), &at)) Click("level failed: skip", at);
    }
    if (IsScreenOpen(ScreenId::AbortLevel)) PlanAbort();
    if (IsScreenOpen(ScreenId::MainMenu) && !_A2_MAINMENU::blocked) PlanMainMenu();
    if (IsScreenOpen(ScreenId::Options) && !_A5_OPTIONS::blocked &&
        !_A5_OPTIONS::IsBusyForTests() && Maybe(1.0 / 500.0))
      Click("credits", {402.0f, 498.0f});
    if (IsScreenOpen(ScreenId::Players)) PlanPlayers();
    // The exit question: mostly No, now and then Yes (the game ends its loop by itself).
    if (IsScreenOpen(ScreenId::Exit) && !_A10_EXIT::WindowForTests().IsBusy()) {
      const ExitWindow& w = _A10_EXIT::WindowForTests();
      if (Maybe(1.0 / 40.0))
        ClickButton("exit: no", w.menu, "a10_no");
      else if (Maybe(1.0 / 800.0))
        ClickButton("exit: yes", w.menu, "a10_yes");
    }
    // The small dialogs: one of their buttons.
    if (IsScreenOpen(ScreenId::NewPlayer))
      AnyButton("new player dialog", _A48_PLAYER_NEW::WindowForTests());
    if (IsScreenOpen(ScreenId::DeletePlayer))
      AnyButton("delete player dialog", _A17_PLAYER_DELETE::WindowForTests());
    if (IsScreenOpen(ScreenId::Confirm))
      AnyButton("confirm dialog", _A11_CONFIRM::WindowForTests());
    if (IsScreenOpen(ScreenId::Difficulty))
      AnyButton("game mode dialog", _A20_DIF::WindowForTests());
    if (IsScreenOpen(ScreenId::BuildInfo) && !_A47_BUILDINFO::IsBusyForTests() &&
        Maybe(1.0 / 100.0)) {
      player_.QueueKey(platform::HGEK_ESCAPE);
      ++tally_->moves["build information: Esc"];
    }
    if (IsScreenOpen(ScreenId::MapHud) && !_A3_MAP::suspended && !_A3_MAP::reelRunning &&
        !_A30_REEL::IsRunning())
      PlanMap();
    // The tutorial's and the story's windows over the map: a click goes on, the name is typed,
    // the game mode chosen.
    if (_A30_REEL::IsRunning() && !IsScreenOpen(ScreenId::PlayerName) &&
        !IsScreenOpen(ScreenId::Difficulty) && Maybe(1.0 / 60.0))
      Click("reel: a window's button", {512.0f, 456.0f});
    if (IsScreenOpen(ScreenId::PlayerName) && !_A16_PLAYER::WindowForTests().IsBusy() &&
        Maybe(1.0 / 60.0)) {
      player_.QueueText(player_.RandomName() + "\r");
      ++tally_->moves["player name typed"];
    }
  }

 private:
  bool Maybe(double p) { return player_.Chance(p); }
  void Click(const std::string& move, const Point& at) { Clicks(move, {at}); }
  void Clicks(const std::string& move, const std::vector<Point>& at) {
    player_.QueueClicks(at);
    ++tally_->moves[move];
  }
  bool ClickButton(const std::string& move, const qelt_engine::Gui::MenuHandle& menu,
                   const char* name) {
    Point at;
    if (!ButtonAt(menu, name, &at)) return false;
    Click(move, at);
    return true;
  }

  void AnyButton(const std::string& move, const DialogWindow& w) {
    if (w.IsBusy() || !w.menu || w.menu->GetItems().empty() || !Maybe(1.0 / 40.0)) return;
    const auto& items = w.menu->GetItems();
    Point at;
    if (NodeAt(items[player_.Int(0, static_cast<int>(items.size()) - 1)], &at)) Click(move, at);
  }

  void PlanLevel() {
    _G_GAMEFIELD& f = GameField();
    if (!CurrentLevel.running || LevelPausedFlag || IsScreenOpen(ScreenId::InGameMenu) ||
        IsScreenOpen(ScreenId::AbortLevel) || !f.fieldShown || f.turnPhase != 3 ||
        f.chainLength > 0) {
      hint_wait_ = 0;
      return;
    }
    if (hint_wait_ > 0) {
      // The field searched its moves; the hint shows one of them.
      if (f.hintShown) {
        const std::vector<CellPos> path = HintedPath(f, player_.Int(3, 8));
        hint_wait_ = 0;
        // A player after the level's chip task lets a hint of another colour pass, a few times.
        if (focused_ && passed_hints_ < 3 && !path.empty() && !ServesAChipTask(f, path[0])) {
          ++passed_hints_;
          hint_passing_ = true;
          return;
        }
        passed_hints_ = 0;
        if (path.size() >= 3) {
          player_.QueueDrag(CellPoints(f, path), player_.Int(2, 5));
          ++tally_->moves["chain from the hint"];
          return;
        }
      } else if (--hint_wait_ == 0) {
        ++tally_->moves["no hint came"];
      }
      return;
    }
    if (hint_passing_) {
      if (f.hintShown) return;
      hint_passing_ = false;
      ++tally_->moves["hint let pass"];
    }
    if (Maybe(focused_ ? 1.0 / 8.0 : 1.0 / 25.0)) {
      // The player waits out the hint's delay; the field's own search runs in its next frame.
      f.hintTimer = std::max(f.hintTimer, CurrentLevel.hint_delay_ms);
      hint_wait_ = 30;
    } else if (Maybe(1.0 / 150.0)) {
      const std::vector<Point> drag = InvalidDrag(f, player_);
      if (!drag.empty()) {
        player_.QueueDrag(drag, player_.Int(1, 4));
        ++tally_->moves["chain the rules refuse"];
      }
    } else if (Maybe(1.0 / 700.0)) {
      player_.QueueKey(platform::HGEK_ESCAPE);
      ++tally_->moves["in-game menu by Esc"];
    }
  }

  void PlanInGameMenu() {
    const _A4_INGAME::Window& w = _A4_INGAME::WindowForTests();
    if (w.IsBusy() || _A4_INGAME::child_open) return;
    const _A4_INGAME::Layout& l = _A4_INGAME::LayoutFor(CurrentLevel.mode, CurrentLevel.timed);
    // A player intent on the level mostly goes back to it.
    const bool leave = !focused_ || Maybe(0.1);
    const int r = player_.Int(0, 99);
    if (r < (focused_ ? 6 : 2))
      ClickButton("in-game menu: resume", w.menu, l.resume);
    else if (r < 7 && leave)
      ClickButton("in-game menu: restart", w.menu, l.restart);
    else if (r < 8 && leave)
      ClickButton("in-game menu: abort", w.menu, l.abort);
    else if (r < 9 && Maybe(0.3))
      ClickButton("in-game menu: options", w.menu, l.options);
    else if (r < 10 && Maybe(0.3))
      ClickButton("in-game menu: help", w.menu, l.help);
  }

  void PlanAbort() {
    const _A14_ABORT::Window& w = _A14_ABORT::WindowForTests();
    if (w.IsBusy()) return;
    if (Maybe(1.0 / 40.0))
      ClickButton("abort: yes", w.menu, "a14_yes");
    else if (Maybe(1.0 / 60.0))
      ClickButton("abort: no", w.menu, "a14_no");
  }

  void PlanMainMenu() {
    const _A2_MAINMENU::MenuNodes& n = _A2_MAINMENU::NodesForTests();
    Point at;
    const int r = player_.Int(0, 2999);
    if (r < 12 && NodeAt(n.playButton, &at))
      Click("main menu: play", at);
    else if (r < 15 && NodeAt(n.changeButton, &at))
      Click("main menu: players", at);
    else if (r < 17 && NodeAt(n.optionsButton, &at))
      Click("main menu: options", at);
    else if (r < 19 && NodeAt(n.treasuresButton, &at))
      Click("main menu: trophies", at);
    else if (r < 20 && NodeAt(n.heroesButton, &at))
      Click("main menu: heroes", at);
  }

  void PlanPlayers() {
    const _A9_PLAYERS::PlayersWindow& w = _A9_PLAYERS::WindowForTests();
    if (w.IsBusy() || _A9_PLAYERS::blocked) return;
    Point slot, ok, at;
    const int r = player_.Int(0, 999);
    if (r < 8 && NodeAt(w.slots[player_.Int(0, 5)], &slot) && NodeAt(w.ok, &ok))
      Clicks("players: another player and OK", {slot, ok});
    else if (r < 10 && NodeAt(w.add, &at))
      Click("players: add", at);
    else if (r < 12 && NodeAt(w.rename, &at))
      Click("players: rename", at);
    else if (r < 13 && NodeAt(w.remove, &at))
      Click("players: delete", at);
    else if (r < 16 && NodeAt(w.cancel, &at))
      Click("players: cancel", at);
  }

  // Mostly a building the player can afford and has not built, else any slot.
  int ShopSlot() {
    std::vector<int> open;
    for (int k = 0; k < 4; ++k)
      if (a3_shop::SlotForTests(k).affordable && !a3_shop::SlotForTests(k).built) open.push_back(k);
    if (open.empty() || Maybe(0.2)) return player_.Int(0, 3);
    return open[player_.Int(0, static_cast<int>(open.size()) - 1)];
  }

  void PlanMap() {
    const _A3_MAP::HudNodes& n = _A3_MAP::NodesForTests();
    const map_hud::HudState& s = _A3_MAP::StateForTests();
    Point at;
    if (_A3_MAP::panelMode == 1) {
      // The shop is open: a variant once the buttons have landed, or back.
      if (s.shopArriving || _A3_MAP::buying || a3_shop::ClosingForTests()) return;
      if (Maybe(1.0 / 15.0) && NodeAt(a3_shop::ButtonForTests(player_.Int(0, 2)).mainNode, &at))
        Click("shop: buy a variant", at);
      else if (Maybe(1.0 / 200.0) && NodeAt(n.back, &at))
        Click("shop: back", at);
      return;
    }
    const int r = player_.Int(0, 1999);
    if (r < 12 && NodeAt(n.play, &at))
      Click("map: play", at);
    else if (r < 22 && NodeAt(a3_shop::SlotForTests(ShopSlot()).slotNode, &at))
      Click("map: a shop slot", at);
    else if (r < 24 && NodeAt(n.help, &at))
      Click("map: help", at);
    else if (r < 25 && NodeAt(n.menu, &at))
      Click("map: menu", at);
  }

  qelt_test::RandomPlayer& player_;
  SoakTally* tally_ = nullptr;
  int hint_wait_ = 0;
  bool focused_ = false;
  int passed_hints_ = 0;
  bool hint_passing_ = false;
};

// A later start on the same per-user folder: the logos skipped as a hurried player does, the
// prompt clicked, until the main menu shows with no transition running. False after maxFrames.
bool ReachMainMenu(GameHarness& game, int max_frames, const std::function<void()>& beat) {
  platform::headless::HgeImpl* hge = game.hge();
  for (int frame = 0; frame < max_frames; ++frame) {
    beat();
    if (IsScreenOpen(ScreenId::MainMenu) && !IsTransitionRunning()) return true;
    if (frame % 2 == 0)
      hge->KeyDown(platform::HGEK_ESCAPE);
    else
      hge->KeyUp(platform::HGEK_ESCAPE);
    if (_A13_INTRO::IsReady()) {
      hge->MoveMouse(512.0f, 600.0f);
      if (frame % 2 == 0)
        hge->KeyDown(platform::HGEK_LBUTTON);
      else
        hge->KeyUp(platform::HGEK_LBUTTON);
    }
    game.Frames(1);
  }
  return false;
}

// Each saved file run through the game's own loader gives back exactly the text it came from.
void ExpectSavedFilesLoadBack(GameHarness& game, const qelt_engine::EngineSettingsRecord& saved) {
  const auto file = [&game](const std::string& name) {
    return WithoutCarriageReturns(game.ReadUser(name));
  };

  ASSERT_TRUE(game.UserExists("config.lua"));
  qelt_engine::EngineSettings = qelt_engine::EngineSettingsRecord();
  qelt_engine::EngineSettings.screen_width = -7;
  qelt_engine::Config::Load();
  const qelt_engine::EngineSettingsRecord& loaded = qelt_engine::EngineSettings;
  EXPECT_EQ(loaded.screen_width, saved.screen_width);
  EXPECT_EQ(loaded.screen_heigth, saved.screen_heigth);
  EXPECT_EQ(loaded.screen_bpp, saved.screen_bpp);
  EXPECT_EQ(loaded.fullscreen, saved.fullscreen);
  EXPECT_EQ(loaded.custom_cursor, saved.custom_cursor);
  EXPECT_EQ(loaded.sound_volume, saved.sound_volume);
  EXPECT_EQ(loaded.music_volume, saved.music_volume);
  EXPECT_EQ(loaded.fullscreen_width, saved.fullscreen_width);
  EXPECT_EQ(loaded.fullscreen_height, saved.fullscreen_height);

  ASSERT_TRUE(game.UserExists("options.lua"));
  Options = OptionsRecord{-1, -1, 0.0f, false};
  LoadOptions();
  EXPECT_EQ(OptionsText(Options), file("options.lua"));

  ASSERT_TRUE(game.UserExists("profile_list.lua"));
  ProfileList = ProfileListRecord();
  ProfileList.next_uin = -5;
  LoadProfileList();
  EXPECT_FALSE(IsProfileListDamaged());
  EXPECT_EQ(ProfileListText(ProfileList), file("profile_list.lua"));

  const ProfileListRecord list = ProfileList;
  for (int entry = 0; entry < kProfileEntries; ++entry) {
    if (!list.is_live[entry]) continue;
    const std::string name = "profile_" + std::to_string(list.slot[entry]) + ".lua";
    SCOPED_TRACE(name);
    ASSERT_TRUE(game.UserExists(name));
    ProfileList.active_num = entry;
    CurrentProfile = PlayerProfile();
    EXPECT_TRUE(LoadProfile());
    EXPECT_EQ(ProfileText(CurrentProfile, Options, _TROPHY_AGENT::GetNewQueue()), file(name));
  }
  ProfileList = list;
}

TEST(Soak, ARandomPlayerPlaysForLongWithoutAFault) {
  const long target = EnvNumber("QELT_SOAK_FRAMES", 4000);
  const unsigned seed = static_cast<unsigned>(EnvNumber("QELT_SOAK_SEED", 1));
  std::printf("soak: %ld frames, seed %u\n", target, seed);
  const auto began = std::chrono::steady_clock::now();

  qelt_test::FrameWatchdog watchdog(std::chrono::seconds(10), seed);
  qelt_test::RandomPlayer player(seed);
  // About one close in 2,500 frames: a long run spans dozens of sessions.
  player.SetCloseChance(1.0 / 2500.0);
  SoakTally tally;
  GameHarness game;
  std::vector<std::pair<float, float>> hidden_places(3);
  bool has_hidden_places = true;
  qelt_engine::EngineSettingsRecord last_settings;
  KnowingPlayer knowing(player);

  while (tally.frames < target) {
    const int session = tally.sessions++;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", session " + std::to_string(session));
    watchdog.Beat(session, tally.frames);
    ASSERT_TRUE(session == 0 ? game.Start() : game.Restart());
    watchdog.Beat(session, tally.frames);
    player.Reset();
    knowing.Reset(player.Chance(0.5));
    // The game seeds its random numbers from the clock; the run takes them from its own seed, so
    // that it can be made again.
    qelt_engine::SeedRandom(seed * 7919u + static_cast<unsigned>(session) + 1u);
    // The first session is a new player's: an empty folder, the intro comic after the loading.
    // Later ones name the player as the name dialog does, so that the main menu opens at once.
    if (session > 0 && !IsActivePlayerNamed() && ProfileList.active_num >= 0)
      ProfileList.name[ProfileList.active_num] = player.RandomName();
    // A returning player may have won the game (the play button then asks whether a new lap
    // starts) or have the final comics due.
    if (session > 0) {
      const int story = player.Int(0, 9);
      CurrentProfile.is_game_win = story < 2;
      CurrentProfile.is_game_ending = story == 2;
      // Now and then one with the gold for the shop's dearer buildings.
      if (player.Chance(0.3)) CurrentProfile.gold = CurrentProfile.gold_draw = player.Int(0, 20000);
    }
    // The main menu's hidden click sequence, which now and then the player clicks through.
    if (session == 0)
      for (int i = 0; i < 3; ++i)
        has_hidden_places =
            PointInArea("a2_mainmenu", "al_place_" + std::to_string(i + 1), &hidden_places[i]) &&
            has_hidden_places;

    platform::headless::HgeImpl* hge = game.hge();
    const int first_frame = hge->frames_run();
    const long frames_before = tally.frames;
    bool close_pending = false, budget_spent = false;
    qelt_test::LevelStallWatch stall;
    game.RunLoop(
        [&](int frames_run) {
          tally.frames = frames_before + (frames_run - first_frame);
          watchdog.Beat(session, tally.frames);
          // The frame just run, as long as the game counted it.
          if (frames_run > first_frame) {
            const std::string report = stall.Check(tally.frames, qelt_engine::GetFrameDeltaMs());
            if (!report.empty() && tally.stalls++ < 5)
              ADD_FAILURE() << "seed " << seed << ", session " << session << ": " << report;
          }
          if (close_pending) ++tally.closes_refused;
          close_pending = false;
          // Resident memory once the first session has warmed everything up.
          if (session > 0 && tally.frames % 1000 == 0) {
            const long rss = RssKb();
            tally.rss_min_kb = tally.rss_min_kb == 0 ? rss : std::min(tally.rss_min_kb, rss);
            tally.rss_max_kb = std::max(tally.rss_max_kb, rss);
          }
          if (tally.frames >= target) {
            budget_spent = true;
            hge->StopLoop();
            return;
          }
          std::string open_screens;
          for (int id = 0; id < kScreenCount; ++id)
            if (IsScreenOpen(static_cast<ScreenId>(id))) {
              ++tally.screen_frames[id];
              open_screens += " " + std::to_string(id);
            }
          // A picture never holds a point that is not a number.
          if (tally.bad_quads < 5)
            for (const platform::hgeQuad& q : hge->last_frame_quads())
              if (!IsFinite(q)) {
                ++tally.bad_quads;
                ADD_FAILURE() << "frame " << tally.frames << ": a quad drawn at (" << q.v[0].x
                              << ", " << q.v[0].y << ") with texture " << q.tex
                              << "; open screens:" << open_screens;
                break;
              }
          if (has_hidden_places && !player.OnTour() && IsScreenOpen(ScreenId::MainMenu) &&
              !_A2_MAINMENU::blocked && !IsTransitionRunning() && player.Chance(1.0 / 1500.0))
            player.QueueClicks(hidden_places);
          knowing.Plan(tally);
          const bool close = player.Step(hge, static_cast<int>(tally.frames));
          if (close) {
            hge->RequestClose();
            close_pending = true;
          }
        },
        static_cast<int>(target - frames_before) + 10);
    watchdog.Beat(session, tally.frames);
    if (!budget_spent) ++(close_pending ? tally.closes_accepted : tally.quits);
    last_settings = qelt_engine::EngineSettings;
    game.Stop();
    tally.last_rss_kb = RssKb();
    tally.rss_after_kb.push_back(tally.last_rss_kb);
    if (session == 0) tally.first_rss_kb = tally.last_rss_kb;
    watchdog.Beat(session, tally.frames);
    CollectErrors(game, &tally, session);
    if (HasFatalFailure() || tally.unexpected_errors.size() > 20) break;
  }

  const double minutes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60.0;
  std::string screens;
  for (const auto& [id, frames] : tally.screen_frames)
    screens += " " + std::to_string(id) + ":" + std::to_string(frames);
  std::printf(
      "soak: %ld frames in %d sessions (%d closes accepted, %d refused, %d quits from the game) "
      "in %.1f min; resident %ld MB after the first session, %ld MB after the last; frames "
      "per open screen:%s\n",
      tally.frames, tally.sessions, tally.closes_accepted, tally.closes_refused, tally.quits,
      minutes, tally.first_rss_kb / 1024, tally.last_rss_kb / 1024, screens.c_str());
  std::printf(
      "soak: resident memory sampled every 1000 frames after the first session: %ld..%ld MB\n",
      tally.rss_min_kb / 1024, tally.rss_max_kb / 1024);
  std::string after;
  for (const long kb : tally.rss_after_kb) after += " " + std::to_string(kb / 1024);
  std::printf("soak: resident MB after each session:%s\n", after.c_str());
  std::string moves;
  for (const auto& [move, times] : tally.moves)
    moves += "\n  " + move + ": " + std::to_string(times);
  std::printf("soak: the knowing player's moves:%s\n", moves.c_str());
  if (HasFailure())
    std::printf("soak: the random player's last actions:\n%s", player.Recent().c_str());
  ASSERT_FALSE(HasFatalFailure());

  // The files of the last session, and a later start on them.
  watchdog.Beat(tally.sessions, tally.frames);
  ASSERT_TRUE(game.Restart());
  game.hge()->SetFrameDelta(1.0f / 60.0f);
  EXPECT_TRUE(IsActivePlayerNamed());
  EXPECT_TRUE(ReachMainMenu(game, 3000, [&] { watchdog.Beat(tally.sessions, tally.frames); }));
  ExpectSavedFilesLoadBack(game, last_settings);
  game.Stop();
  CollectErrors(game, &tally, tally.sessions);
}

}  // namespace
}  // namespace tolvarin
