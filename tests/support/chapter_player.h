// A new player who plays the game's first chapters through as a person would, on either back end:
// the logos, the loading and the intro comic passed with a key, the tutorial's windows answered
// (the name typed, the timed game mode chosen), buildings bought as soon as the gold allows, every
// level played with chains dragged by the mouse over the field, the results watched to the end,
// one level lost on purpose by letting its clock run out, then played again.
//
// The player sees the field as the field's own move search left it (foundMoves) and draws a chain
// through the cells of one of those moves; it never calls a rule of the field. It acts through a
// Hand, so that the same road runs on the headless back end and on the real one.
//
// QELT_CHAPTER_TRACE in the environment prints the road to stderr: each screen settled on, each
// change of what the player is doing, each drag the field did not take whole.
//
// Rules easy to break:
// - Step runs once before each frame and does at most one thing with the hand; a gesture (a click,
//   a drag) is a queue of such things, and the player decides anew only once it has run out.
// - A stuck screen is one where nothing a player can see changes for kStuckFrames frames: the
//   player then stops with a message naming the screens open, and the caller fails.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/map_hud.h"
#include "game/city/shop.h"
#include "game/city/shop_model.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/level/windows/level_failed.h"
#include "game/level/windows/level_start.h"
#include "game/level/windows/results.h"
#include "game/menus/comics.h"
#include "game/menus/exit_dialog.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/players/game_mode_dialog.h"
#include "game/players/player_name_dialog.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/map_reel.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_lookups.h"

namespace qelt_test {

// What a player's hand does to a back end: the mouse moved, a key or button down or up, a
// character typed.
class Hand {
 public:
  virtual ~Hand() = default;
  virtual void Move(float x, float y) = 0;
  virtual void Down(int key) = 0;
  virtual void Up(int key) = 0;
  virtual void Type(int utf16_unit) = 0;
};

class ChapterPlayer {
 public:
  static constexpr int kStuckFrames = 600;

  struct Options {
    std::string name = "Ann";
    // Chapters to play through; the road ends once the next chapter's first level is won.
    int chapters = 1;
    std::uint32_t seed = 1;
    // The level (its place in the whole chapter, from 0) first lost by waiting for its clock.
    int level_to_lose = 3;
    // The building that opens the final level is bought only once the basic levels are played
    // (the gold of the first levels buys all four, and the final would come after the second).
    bool basic_levels_first = true;
    // Frames the player reads a level's start window, once its prompt shows, before the click.
    int start_window_frames = 20;
  };

  // What happened on the road, for the caller's checks and pictures.
  struct Record {
    std::vector<std::string> levels_won;   // file names, in order
    std::vector<std::string> levels_lost;  // the same
    std::vector<std::string> bought;       // building names
    std::vector<std::string> screens;      // each screen as it was first settled on
    int chains = 0;
    int refused = 0;  // chains that scored nothing
    bool chose_timed = false;
  };

  ChapterPlayer(Hand& hand, Options options)
      : hand_(hand), options_(std::move(options)), rng_(options_.seed) {}

  // Before each frame. False once the road is at its end (or stuck: see failure()).
  bool Step() {
    ++frame_;
    if (done_) return false;
    Watch();
    if (!failure_.empty()) {
      done_ = true;
      return false;
    }
    if (!queue_.empty()) {
      std::function<void()> next = std::move(queue_.front());
      queue_.pop_front();
      next();
      return true;
    }
    Decide();
    return !done_;
  }

  // Where the road ended: on the map with the last level won; the player then leaves the game.
  bool finished() const { return finished_; }
  const std::string& failure() const { return failure_; }
  const Record& record() const { return record_; }
  long frame() const { return frame_; }
  // The screen the player is on now, for a picture's name; "" between screens.
  std::string SettledScreen() const { return settled_; }

  // The open screens, for a message.
  static std::string OpenScreens() {
    std::ostringstream out;
    for (int id = 0; id < tolvarin::kScreenCount; ++id)
      if (tolvarin::IsScreenOpen(static_cast<tolvarin::ScreenId>(id))) out << id << " ";
    if (tolvarin::IsTransitionRunning())
      out << "(transition " << tolvarin::GetTransitionId() << ")";
    return out.str();
  }

 private:
  using ScreenId = tolvarin::ScreenId;

  // --- gestures
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) queue_.push_back([] {});
  }
  void Tap(int key) {
    queue_.push_back([this, key] { hand_.Down(key); });
    queue_.push_back([this, key] { hand_.Up(key); });
  }
  // The mouse rests before the button, so that what is under it has placed its hit area.
  void ClickAt(float x, float y) {
    queue_.push_back([this, x, y] { hand_.Move(x, y); });
    Wait(2);
    Tap(platform::HGEK_LBUTTON);
    Wait(2);
  }
  void TypeText(const std::string& text) {
    for (const char c : text)
      queue_.push_back([this, c] { hand_.Type(static_cast<unsigned char>(c)); });
  }

  // --- watching for a stuck screen
  std::uint64_t Signature() const {
    using namespace tolvarin;
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](long long v) {
      h ^= static_cast<std::uint64_t>(v);
      h *= 1099511628211ull;
    };
    for (int id = 0; id < kScreenCount; ++id) mix(IsScreenOpen(static_cast<ScreenId>(id)));
    mix(IsTransitionRunning());
    // The logos follow one another, and the loading bar grows.
    if (IsScreenOpen(ScreenId::Logo)) {
      mix(_A13_INTRO::LogoIndex());
      mix(LoadingProgress);
    }
    mix(_A30_REEL::IsRunning() ? _A30_REEL::RunnerForTests().index() : -1);
    mix(CurrentProfile.gold);
    mix(CurrentProfile.gold_draw);
    mix(CurrentProfile.score);
    mix(CurrentProfile.level_common);
    mix(_A3_MAP::buying);
    if (IsScreenOpen(ScreenId::Level)) {
      const _G_GAMEFIELD& f = GameField();
      mix(f.searchRuns);
      mix(f.chainLength);
      mix(f.fieldIdle);
      mix(static_cast<long long>(_G_INT_TIMER::time_left));
      mix(_G_INT_TIMER::score + _G_INT_TIMER::gold);
    }
    if (IsScreenOpen(ScreenId::Results)) {
      const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
      mix(w.gold_shown + 2 * w.score_shown + 4 * w.time_shown + 8 * w.total_shown);
    }
    return h;
  }
  void Watch() {
    const std::uint64_t s = Signature();
    if (s != signature_) {
      signature_ = s;
      since_change_ = 0;
      return;
    }
    if (++since_change_ >= kStuckFrames) {
      std::ostringstream out;
      out << "stuck for " << kStuckFrames << " frames at frame " << frame_ << " on screens "
          << OpenScreens() << " (" << doing_ << ")";
      failure_ = out.str();
    }
  }

  // --- deciding
  void Settle(const std::string& screen) {
    settled_ = screen;
    if (last_settled_ == screen) return;
    last_settled_ = screen;
    if (std::getenv("QELT_CHAPTER_TRACE") != nullptr)
      std::fprintf(stderr, "%ld: %s (%s) gold %d level %s\n", frame_, screen.c_str(),
                   doing_.c_str(), tolvarin::CurrentProfile.gold,
                   tolvarin::CurrentLevel.file.c_str());
    if (std::find(record_.screens.begin(), record_.screens.end(), screen) == record_.screens.end())
      record_.screens.push_back(screen);
  }

  void Decide() {
    using namespace tolvarin;
    if (std::getenv("QELT_CHAPTER_TRACE") != nullptr && doing_ != traced_doing_) {
      traced_doing_ = doing_;
      std::fprintf(stderr, "%ld: doing %s; screens %s\n", frame_, doing_.c_str(),
                   OpenScreens().c_str());
    }
    settled_.clear();
    if (IsTransitionRunning()) return;
    if (finished_) return Leave();
    if (_A30_REEL::IsRunning() && IsScreenOpen(ScreenId::MapReel) &&
        !IsScreenOpen(ScreenId::PlayerName) && !IsScreenOpen(ScreenId::Difficulty))
      return OnReel();
    if (IsScreenOpen(ScreenId::Logo)) return OnLoading();
    if (IsScreenOpen(ScreenId::Comics)) return OnComic();
    if (IsScreenOpen(ScreenId::PlayerName)) return OnName();
    if (IsScreenOpen(ScreenId::Difficulty)) return OnMode();
    if (IsScreenOpen(ScreenId::Trophies)) return OnTrophies();
    if (IsScreenOpen(ScreenId::Results)) return OnResults();
    if (IsScreenOpen(ScreenId::LevelFailed)) return OnFailed();
    if (IsScreenOpen(ScreenId::LevelStart)) return OnLevelStart();
    if (IsScreenOpen(ScreenId::Level)) return OnLevel();
    if (IsScreenOpen(ScreenId::MainMenu)) return OnMainMenu();
    if (IsScreenOpen(ScreenId::MapHud)) return OnMap();
    doing_ = "waiting for a screen";
  }

  void OnLoading() {
    doing_ = "loading";
    if (!tolvarin::_A13_INTRO::IsReady()) return;
    Settle("loading");
    Wait(10);
    Tap(platform::HGEK_SPACE);
    Wait(5);
  }

  void OnComic() {
    doing_ = "intro comic";
    Settle("comic");
    // Esc closes the comic once its close button shows.
    if (!tolvarin::_A23_COMICS::CloseShownForTests()) return;
    Wait(30);
    Tap(platform::HGEK_ESCAPE);
    Wait(5);
  }

  void OnReel() {
    using namespace tolvarin;
    const reel::Runner& runner = _A30_REEL::RunnerForTests();
    const int index = runner.index();
    if (index < 0 || index >= reel::kMaxActions) return;
    const reel::Action& action = runner.actions()[static_cast<std::size_t>(index)];
    doing_ =
        "reel " + _A30_REEL::ReelName() + " at " + std::to_string(index) + " (" + action.type + ")";
    // A window that closes still shows its action: each is answered once.
    const std::string answer = std::to_string(_A30_REEL::StartCount()) + doing_;
    if (answer == reel_answered_) return;
    if (action.type == "win_ok" || action.type == "win_yes_no") {
      Settle("reel_" + _A30_REEL::ReelName() + "_" + std::to_string(index));
      Wait(45);
      // OK; No for a question (its Yes shows a tip this player does not need).
      const float dx = action.type == "win_ok" ? 0.0f : 96.0f;
      ClickAt(action.pos.x + dx, action.pos.y + 72.0f);
      reel_answered_ = answer;
      Wait(10);
    } else if (action.type == "win_empty") {
      Settle("reel_" + _A30_REEL::ReelName() + "_" + std::to_string(index));
      // A click on the map goes on after 700 ms.
      Wait(50);
      ClickAt(620, 400);
      reel_answered_ = answer;
      Wait(10);
    }
  }

  void OnName() {
    const tolvarin::DialogWindow& w = tolvarin::_A16_PLAYER::WindowForTests();
    doing_ = "the name dialog";
    if (w.IsBusy()) return;
    Settle("name");
    Wait(20);
    TypeText(options_.name + "\r");
    Wait(10);
  }

  void OnMode() {
    const tolvarin::DialogWindow& w = tolvarin::_A20_DIF::WindowForTests();
    doing_ = "the game mode";
    if (w.IsBusy()) return;
    Settle("game_mode");
    Wait(20);
    ClickAt(416, 450);  // Timed
    record_.chose_timed = true;
    Wait(10);
  }

  void OnTrophies() {
    doing_ = "trophies";
    Settle("trophies");
    Wait(40);
    Tap(platform::HGEK_ESCAPE);
    Wait(10);
  }

  void OnMainMenu() {
    using namespace tolvarin;
    doing_ = "main menu";
    if (!qelt_engine::IsFxFinished(_A2_MAINMENU::NodesForTests().main)) return;
    Settle("main_menu");
    Wait(20);
    if (_A2_MAINMENU::StateForTests().castleTipStep == 2) {
      ClickAt(512, 384);
      return;
    }
    ClickAt(214, 264);  // Play
  }

  void OnMap() {
    using namespace tolvarin;
    doing_ = "map";
    if (_A3_MAP::buying) return;
    // The panels slide in first.
    if (map_calm_ < 90) {
      ++map_calm_;
      return;
    }
    Settle("map");
    if (ReachedTheEnd()) {
      finished_ = true;
      return;
    }
    if (_A3_MAP::panelMode == 1) return BuyInTheShop();
    int missing = 0;
    for (int slot = 0; slot < map_shop::kSlots; ++slot)
      missing += !a3_shop::SlotForTests(slot).name.empty() && !a3_shop::SlotForTests(slot).built;
    for (int slot = 0; slot < map_shop::kSlots; ++slot) {
      const a3_shop::SlotView& s = a3_shop::SlotForTests(slot);
      if (s.name.empty() || s.built || !s.affordable) continue;
      // The last building opens the chapter's final level: kept until the basic levels are played.
      if (missing == 1 && options_.basic_levels_first && CurrentProfile.level_type == "level_basic")
        break;
      doing_ = "opening the shop for " + s.name;
      wanted_ = s.name;
      ClickAt(352.0f + 106.0f * static_cast<float>(slot), 700);
      Wait(30);
      return;
    }
    doing_ = "play";
    map_calm_ = 0;
    ClickAt(902, 712);
    Wait(30);
  }

  void BuyInTheShop() {
    using namespace tolvarin;
    doing_ = "buying " + wanted_;
    if (_A3_MAP::StateForTests().shopArriving) return;
    for (int k = 0; k < 3; ++k) {
      const a3_shop::ButtonView& b = a3_shop::ButtonForTests(k);
      if (!b.affordable || !b.mainNode) continue;
      const qelt_engine::hgeVector at = b.mainNode->GetPosition();
      ClickAt(at.x, at.y);
      record_.bought.push_back(wanted_);
      map_calm_ = 0;
      Wait(20);
      return;
    }
  }

  // From the map through the main menu's Exit and Yes: the game ends its loop.
  void Leave() {
    using namespace tolvarin;
    doing_ = "leaving";
    if (IsScreenOpen(ScreenId::Exit)) {
      if (_A10_EXIT::WindowForTests().IsBusy()) return;
      Wait(20);
      ClickAt(402, 480);  // Yes
      Wait(600);
      return;
    }
    if (IsScreenOpen(ScreenId::MainMenu)) {
      if (!qelt_engine::IsFxFinished(_A2_MAINMENU::NodesForTests().main)) return;
      Wait(20);
      ClickAt(916, 724);  // Exit
      Wait(20);
      return;
    }
    if (IsScreenOpen(ScreenId::MapHud)) {
      Wait(20);
      Tap(platform::HGEK_ESCAPE);
      Wait(20);
    }
  }

  // The next chapter's first level won: the chapter is through.
  bool ReachedTheEnd() const {
    const tolvarin::PlayerProfile& p = tolvarin::CurrentProfile;
    return p.chapter > options_.chapters || (p.chapter == options_.chapters && p.level_common >= 1);
  }

  void OnLevelStart() {
    doing_ = "level start";
    map_calm_ = 0;
    if (!tolvarin::_A35_LEVELSTART::prompt_shown) return;
    Settle("level_start");
    Wait(options_.start_window_frames);
    ClickAt(512, 400);
    Wait(10);
  }

  void OnResults() {
    using namespace tolvarin;
    doing_ = "results";
    const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
    if (!_A7_RESULT::booked || !w.total_shown) return;  // the rows count up
    Settle("results");
    if (record_.levels_won.empty() || record_.levels_won.back() != won_file_) {
      record_.levels_won.push_back(won_file_);
    }
    Wait(60);
    ClickAt(150, 150);
    Wait(30);
  }

  void OnFailed() {
    using namespace tolvarin;
    doing_ = "level failed";
    if (_A36_LEVELFAILED::IsAppearingForTests()) return;
    Settle("level_failed");
    if (!losing_) {
      std::ostringstream out;
      out << "level " << CurrentLevel.file << " lost: not won in its time, after "
          << record_.chains - chains_at_start_ << " chains (" << record_.refused
          << " scored nothing); tasks";
      for (int i = 0; i < kTaskSlots; ++i)
        if (_G_INT_TASK::present[static_cast<std::size_t>(i)])
          out << " " << _G_INT_TASK::slots[static_cast<std::size_t>(i)].type << ":"
              << _G_INT_TASK::slots[static_cast<std::size_t>(i)].progress << "/"
              << _G_INT_TASK::slots[static_cast<std::size_t>(i)].target;
      {
        const _G_GAMEFIELD& f = GameField();
        for (int c = 0; c < kFieldColumns; ++c)
          for (int r = 0; r < kFieldRows; ++r)
            if (f.View(c, r).exists && f.Content(c, r).kind >= 7)
              out << " [" << c << "," << r << " k" << f.Content(c, r).kind << " o"
                  << f.View(c, r).occupied << "]";
      }
      out << "; won before:";
      for (const std::string& w : record_.levels_won) out << " " << w;
      failure_ = out.str();
      return;
    }
    losing_ = false;
    lost_once_ = true;
    record_.levels_lost.push_back(CurrentLevel.file);
    Wait(40);
    ClickAt(612, 384);  // Restart
    Wait(30);
  }

  // --- the field
  void OnLevel() {
    using namespace tolvarin;
    _G_GAMEFIELD& field = GameField();
    won_file_ = CurrentLevel.file;
    if (!CurrentLevel.running) {
      doing_ = "level " + CurrentLevel.file + " not running";
      return;
    }
    if (losing_ && record_.chains > chains_at_start_) {
      doing_ = "waiting for the clock of " + CurrentLevel.file;
      return;
    }
    doing_ = "playing " + CurrentLevel.file;
    if (!field.fieldIdle || field.turnPhase != 3 || field.chainLength > 0) return;
    Settle("level");
    if (level_entered_ != CurrentLevel.file + std::to_string(record_.levels_lost.size())) {
      level_entered_ = CurrentLevel.file + std::to_string(record_.levels_lost.size());
      chains_at_start_ = record_.chains;
      losing_ = !lost_once_ && CurrentProfile.chapter == 0 &&
                CurrentProfile.level_common == options_.level_to_lose;
    }
    // A result older than the last chain may be of a field that has changed: wait for the next
    // search a while, then take what there is.
    if (field.searchRuns == runs_at_chain_ && ++idle_frames_ < 60) return;
    idle_frames_ = 0;
    const int scored = _G_INT_TIMER::score + _G_INT_TIMER::score_number;
    if (record_.chains > chains_at_start_ && scored == score_at_chain_) ++record_.refused;
    score_at_chain_ = scored;
    std::vector<tolvarin::CellPos> chain = ChooseChain(field);
    if (chain.size() < 3) return;
    runs_at_chain_ = field.searchRuns;
    Drag(field, chain);
    ++record_.chains;
  }

  static bool Plays(const tolvarin::_G_GAMEFIELD& f, const tolvarin::CellPos& p, int kind) {
    const auto& v = f.View(p.column, p.row);
    const auto& c = f.Content(p.column, p.row);
    return v.exists && v.occupied && c.hasElement && !c.blackChip && c.keyDoorType <= 0 &&
           (c.kind == kind || c.kind >= 10);
  }
  static bool Touch(const tolvarin::_G_GAMEFIELD& f, const tolvarin::CellPos& a,
                    const tolvarin::CellPos& b) {
    const float dx = static_cast<float>(f.CentreX(a.column) - f.CentreX(b.column));
    const float dy = static_cast<float>(f.CentreY(a.column, a.row) - f.CentreY(b.column, b.row));
    const float d = std::sqrt(dx * dx + dy * dy);
    return d > 1.0f && d < 80.0f;
  }

  // The longest path through a move's cells found within a budget; a chip task's colour first.
  std::vector<tolvarin::CellPos> ChooseChain(const tolvarin::_G_GAMEFIELD& f) {
    using namespace tolvarin;
    int task_skin = -1;
    for (int i = 0; i < kTaskSlots; ++i) {
      const _G_INT_TASK_SLOT& s = _G_INT_TASK::slots[static_cast<std::size_t>(i)];
      if (_G_INT_TASK::present[static_cast<std::size_t>(i)] && !s.completed &&
          s.type == TaskType::Chip)
        task_skin = s.param;
    }
    std::vector<CellPos> best;
    int best_value = -1;
    for (int m = 0; m < f.foundMoveCount && m < kMoveGroups; ++m) {
      const _G_GAMEFIELD::FoundMove& move = f.foundMoves[static_cast<std::size_t>(m)];
      std::vector<CellPos> cells;
      // A bonus or a coin joins every group around it, and may be listed more than once.
      for (int i = 0; i < move.count && i < kGroupEntries; ++i) {
        const CellPos& p = move.cells[static_cast<std::size_t>(i)];
        const bool listed = std::any_of(cells.begin(), cells.end(), [&p](const CellPos& q) {
          return q.column == p.column && q.row == p.row;
        });
        if (!listed && Plays(f, p, move.kind)) cells.push_back(p);
      }
      std::vector<CellPos> path = LongestPath(f, cells);
      if (path.size() < 3) continue;
      int skin = -1;
      // Long chains score far more than their length.
      int value = static_cast<int>(path.size() * path.size()) * 5;
      for (const CellPos& p : path) {
        if (f.Content(p.column, p.row).kind < 10) skin = f.Content(p.column, p.row).skin;
        value += Worth(f, p);
      }
      if (skin == task_skin) value += 1000;
      value += std::uniform_int_distribution<int>(0, 9)(rng_);
      if (value > best_value) {
        best_value = value;
        best = path;
      }
    }
    return best;
  }

  // What a cell of a chain is worth beyond its chip, as a player sees the field: a layered tile
  // pays gold, a chip under a gem, a chest or a key lets it fall towards the bottom, a chip beside
  // a coin collects it.
  static int Worth(const tolvarin::_G_GAMEFIELD& f, const tolvarin::CellPos& p) {
    using namespace tolvarin;
    int worth = f.View(p.column, p.row).tileLayers > 0 ? 30 : 0;
    for (int row = p.row - 1; row >= 0; --row) {
      const int k = f.Content(p.column, row).kind;
      if (f.View(p.column, row).exists && f.View(p.column, row).occupied &&
          (k == kKindGem || k == kKindChest || k == kKindKey)) {
        worth += 40;
        break;
      }
    }
    for (int column = p.column - 1; column <= p.column + 1; ++column)
      for (int row = p.row - 1; row <= p.row + 1; ++row) {
        if (!_G_GAMEFIELD::OnGrid(column, row) || !Touch(f, p, CellPos{column, row})) continue;
        const int k = f.Content(column, row).kind;
        if (f.View(column, row).occupied && (k == kKindCoin || k == kKindCoinBundle)) worth += 30;
      }
    return worth;
  }

  std::vector<tolvarin::CellPos> LongestPath(const tolvarin::_G_GAMEFIELD& f,
                                             const std::vector<tolvarin::CellPos>& cells) {
    std::vector<tolvarin::CellPos> best, path;
    std::vector<bool> used(cells.size(), false);
    int budget = 20000;
    std::function<void(std::size_t)> extend = [&](std::size_t at) {
      if (path.size() > best.size()) best = path;
      if (--budget <= 0 || best.size() >= 15) return;
      for (std::size_t n = 0; n < cells.size(); ++n) {
        if (used[n] || !Touch(f, cells[at], cells[n])) continue;
        used[n] = true;
        path.push_back(cells[n]);
        extend(n);
        path.pop_back();
        used[n] = false;
      }
    };
    for (std::size_t s = 0; s < cells.size() && budget > 0; ++s) {
      used[s] = true;
      path.assign(1, cells[s]);
      extend(s);
      used[s] = false;
    }
    return best;
  }

  // The button goes down on the first cell and stays down over each next one for a few frames.
  void Drag(const tolvarin::_G_GAMEFIELD& f, const std::vector<tolvarin::CellPos>& chain) {
    std::vector<std::pair<float, float>> points;
    for (const tolvarin::CellPos& p : chain) {
      const auto& v = f.View(p.column, p.row);
      points.push_back({v.pixelX, v.pixelY});
    }
    queue_.push_back([this, p = points[0]] { hand_.Move(p.first, p.second); });
    Wait(2);
    queue_.push_back([this] { hand_.Down(platform::HGEK_LBUTTON); });
    for (std::size_t i = 1; i < points.size(); ++i) {
      Wait(2);
      queue_.push_back([this, p = points[i]] { hand_.Move(p.first, p.second); });
    }
    Wait(3);
    queue_.push_back([this, n = chain.size(), chain] {
      if (std::getenv("QELT_CHAPTER_TRACE") != nullptr &&
          tolvarin::GameField().chainLength != static_cast<int>(n)) {
        std::fprintf(stderr, "drag of %zu held %d:", n, tolvarin::GameField().chainLength);
        for (const auto& p : chain)
          std::fprintf(stderr, " %d,%d(k%d)", p.column, p.row,
                       tolvarin::GameField().Content(p.column, p.row).kind);
        std::fprintf(stderr, "\n");
      }
      hand_.Up(platform::HGEK_LBUTTON);
    });
    Wait(2);
  }

  Hand& hand_;
  Options options_;
  std::mt19937 rng_;
  std::deque<std::function<void()>> queue_;
  Record record_;
  std::string failure_;
  std::string doing_;
  std::string settled_;
  std::string last_settled_;
  std::string traced_doing_;
  std::string reel_answered_;
  std::string wanted_;
  std::string won_file_;
  std::string level_entered_;
  std::uint64_t signature_ = 0;
  int since_change_ = 0;
  long frame_ = 0;
  int map_calm_ = 0;
  int idle_frames_ = 0;
  int runs_at_chain_ = -1;
  int chains_at_start_ = 0;
  int score_at_chain_ = 0;
  bool losing_ = false;
  bool lost_once_ = false;
  bool done_ = false;
  bool finished_ = false;
};

}  // namespace qelt_test
