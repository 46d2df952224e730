// A level as the player meets it: the game started in-process on its default data for a returning
// player, every level file of chapter 1 entered one after the other from the map's Play and left
// through the abort dialog's Yes. In each level the field is left idle for a while, then a few
// turns are played, each a chain of the hint's cells dragged through the field's input port (a
// level whose tasks those turns complete leaves through its results instead). The start window
// is clicked as soon as its prompt shows.
//
// The game's own work of a frame is its frame and render functions (input, update, the scene and
// the quads handed to the back end), without the buffer swap. Frames count a fixed 1/60 s and the
// loop does not wait between them, so the designed animations take their frames but no time of
// their own. Prints, per back end (the real GL one, then "_headless"):
//   bench level_idle us_per_frame=<mean> p50=<median> allocs_per_frame=<n>
//   bench level_turn us_per_frame=<mean> p50=<median> allocs_per_frame=<n> frames_per_turn=<n>
//   bench level_enter ms_to_field=<game's work from Play to the field shown> frames=<n>
//                     longest_frame_ms=<the longest frame on the way> wall_ms=<n>
//   bench chapter1 rss_mb=<peak resident MB over the run> levels=<entered>
// Goals: 0 allocations a frame; under 200 MB on the real back end.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/bench_support.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/map_hud.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/windows/abort_level.h"
#include "game/level/windows/level_start.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "platform/headless/hge_impl.h"
#include "platform/sdl_gl/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"

namespace {

using qelt_bench::Clock;
using tolvarin::ScreenId;
constexpr float kDelta = 1.0f / 60.0f;
constexpr int kIdleFrames = 300;
constexpr int kTurnsPerLevel = 4;
// A step that has not ended by then stops the run as failed.
constexpr int kStepFrames = 3000;

// Chapter 1's level files: its 13 by the progress count (basic, reserve, extra), then the final.
constexpr int kChapterLevels = 14;

class BenchInput : public tolvarin::FieldInput {
 public:
  bool ClickDown() const override { return down; }
  bool ClickPressed() const override { return false; }
  bool ClickReleased() const override { return released; }
  int MouseX() const override { return x; }
  int MouseY() const override { return y; }
  bool down = false;
  bool released = false;
  int x = -100;
  int y = -100;
};

enum class Step { kToMenu, kToMap, kPlay, kEntering, kSettle, kIdle, kTurn, kLeave };

struct Figures {
  std::vector<double> idle_us, turn_us;
  std::uint64_t idle_allocs = 0, turn_allocs = 0;
  int turns = 0;
  std::vector<double> enter_ms, enter_longest_ms, enter_wall_ms;
  std::vector<int> enter_frames;
};

struct RunState {
  bool headless = false;
  Step step = Step::kToMenu;
  int step_frames = 0;
  int level = 0;  // 0..kChapterLevels-1
  int levels_entered = 0;
  bool failed = false;
  std::string failure;
  // This frame's game work, from the start of the frame function to the end of the render one.
  Clock::time_point frame_began;
  double last_work_us = 0.0;
  std::uint64_t last_allocs = 0, allocs_at_frame = 0;
  // The level entered: its game work so far and the wall clock at Play.
  double enter_work_ms = 0.0, enter_longest_ms = 0.0;
  int enter_frames = 0;
  Clock::time_point enter_began;
  int idle_left = 0;
  // The turn: its cells, the one the drag is on, frames since it was released.
  std::vector<tolvarin::CellPos> chain;
  int chain_at = -1;
  bool turn_measured = false;
  int turns_left = 0;
  bool abort_asked = false;
  int map_frames = 0;
  BenchInput input;
  Figures figures;
};
RunState g;

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A left click as the player's hand gives it, on either back end.
void LeftButton(bool down) {
  if (g.headless) {
    platform::headless::HgeImpl* hge = platform::headless::Current();
    if (down)
      hge->KeyDown(platform::HGEK_LBUTTON);
    else
      hge->KeyUp(platform::HGEK_LBUTTON);
    return;
  }
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = 512;
  e.button.y = 700;
  SDL_PushEvent(&e);
}
void SpaceKey(bool down) {
  if (g.headless) {
    platform::headless::HgeImpl* hge = platform::headless::Current();
    if (down)
      hge->KeyDown(platform::HGEK_SPACE);
    else
      hge->KeyUp(platform::HGEK_SPACE);
    return;
  }
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = SDL_SCANCODE_SPACE;
  SDL_PushEvent(&e);
}

bool Settled(ScreenId id) { return tolvarin::IsScreenOpen(id) && !tolvarin::IsTransitionRunning(); }

void Go(Step step) {
  g.step = step;
  g.step_frames = 0;
}

void Fail(const std::string& why) {
  g.failed = true;
  g.failure = why;
  qelt_engine::Core::Quit();
}

// The cells next to a cell, as the hexagonal field joins them.
std::vector<tolvarin::CellPos> Neighbours(const tolvarin::CellPos& p) {
  static constexpr int kEven[6][2] = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}};
  static constexpr int kOdd[6][2] = {{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  std::vector<tolvarin::CellPos> out;
  for (const auto& o : (p.column % 2 ? kOdd : kEven)) {
    const tolvarin::CellPos n{p.column + o[0], p.row + o[1]};
    if (tolvarin::_G_GAMEFIELD::OnGrid(n.column, n.row)) out.push_back(n);
  }
  return out;
}

// Three cells of the hint, each next to the one before; empty when the hint holds no such path.
std::vector<tolvarin::CellPos> HintedChain(const tolvarin::_G_GAMEFIELD& f) {
  const auto hinted = [&f](const tolvarin::CellPos& p) { return f.View(p.column, p.row).hinted; };
  for (int column = 0; column < tolvarin::kFieldColumns; ++column)
    for (int row = 0; row < tolvarin::kFieldRows; ++row) {
      const tolvarin::CellPos a{column, row};
      if (!hinted(a)) continue;
      for (const tolvarin::CellPos& b : Neighbours(a)) {
        if (!hinted(b)) continue;
        for (const tolvarin::CellPos& c : Neighbours(b))
          if (hinted(c) && !(c.column == a.column && c.row == a.row)) return {a, b, c};
      }
    }
  return {};
}

bool FieldAtRest() {
  const tolvarin::_G_GAMEFIELD& f = tolvarin::GameField();
  if (!tolvarin::CurrentLevel.running || f.turnPhase != 3 || f.chainLength > 0 || !f.fieldShown)
    return false;
  for (const auto& c : f.cellContents)
    if (c.moving) return false;
  return true;
}

// What the run does before the game's next frame.
void Drive() {
  ++g.step_frames;
  if (g.step_frames > kStepFrames) {
    Fail("step " + std::to_string(static_cast<int>(g.step)) + " of level " +
         std::to_string(g.level) + " did not end");
    return;
  }
  tolvarin::_G_GAMEFIELD& field = tolvarin::GameField();
  switch (g.step) {
    case Step::kToMenu:
      // The logos skipped and the loading's prompt left, as a player in a hurry does.
      if (Settled(ScreenId::MainMenu)) {
        SpaceKey(false);
        Go(Step::kToMap);
        break;
      }
      SpaceKey(g.step_frames % 2 == 1);
      break;
    case Step::kToMap:
      if (Settled(ScreenId::MainMenu)) tolvarin::StartTransition(tolvarin::TransitionId::MenuToMap);
      // The panels slide in before the player reaches Play.
      g.map_frames = Settled(ScreenId::MapHud) ? g.map_frames + 1 : 0;
      if (g.map_frames > 150) Go(Step::kPlay);
      break;
    case Step::kPlay: {
      if (g.level >= kChapterLevels) {
        qelt_engine::Core::Quit();
        break;
      }
      tolvarin::PlayerProfile& p = tolvarin::CurrentProfile;
      p.chapter = 0;
      if (g.level < kChapterLevels - 1) {
        p.level_common = g.level;
        tolvarin::UpdateLevelType();
      } else {
        p.level_type = "level_final";
        p.level_num = 0;
      }
      g.enter_work_ms = g.enter_longest_ms = 0.0;
      g.enter_frames = 0;
      g.enter_began = Clock::now();
      tolvarin::_A3_MAP::OnPlay();
      Go(Step::kEntering);
      break;
    }
    case Step::kEntering:
      // The transition, the level's loading, its start window (clicked once its prompt shows,
      // as soon as a player can), the panels and the field's appearance.
      g.enter_work_ms += g.last_work_us / 1000.0;
      g.enter_longest_ms = std::max(g.enter_longest_ms, g.last_work_us / 1000.0);
      ++g.enter_frames;
      if (tolvarin::IsScreenOpen(ScreenId::LevelStart)) {
        LeftButton(tolvarin::_A35_LEVELSTART::prompt_shown && g.step_frames % 2 == 1);
        break;
      }
      if (field.fieldShown && tolvarin::IsScreenOpen(ScreenId::Level)) {
        LeftButton(false);
        g.figures.enter_ms.push_back(g.enter_work_ms);
        g.figures.enter_longest_ms.push_back(g.enter_longest_ms);
        g.figures.enter_frames.push_back(g.enter_frames);
        g.figures.enter_wall_ms.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - g.enter_began).count());
        ++g.levels_entered;
        Go(Step::kSettle);
      }
      break;
    case Step::kSettle:
      if (FieldAtRest() && field.fieldIdle && g.step_frames > 60) {
        g.idle_left = kIdleFrames;
        Go(Step::kIdle);
      }
      break;
    case Step::kIdle:
      if (g.idle_left < kIdleFrames) {
        g.figures.idle_us.push_back(g.last_work_us);
        g.figures.idle_allocs += g.last_allocs;
      }
      if (g.idle_left-- == 0) {
        g.turns_left = kTurnsPerLevel;
        g.chain.clear();
        Go(Step::kTurn);
      }
      break;
    case Step::kTurn:
      if (g.turn_measured) {
        g.figures.turn_us.push_back(g.last_work_us);
        g.figures.turn_allocs += g.last_allocs;
      }
      if (!tolvarin::CurrentLevel.running) {  // the tasks were done: the level ends by itself
        field.SetInput(nullptr);
        g.turn_measured = false;
        Go(Step::kLeave);
        break;
      }
      if (g.chain_at >= 0) {
        // One cell of the chain a frame with the button held, then the release.
        if (g.chain_at < static_cast<int>(g.chain.size())) {
          const auto& v = field.View(g.chain[g.chain_at].column, g.chain[g.chain_at].row);
          g.input.down = true;
          g.input.x = v.pixelX;
          g.input.y = v.pixelY;
          ++g.chain_at;
        } else if (!g.input.released) {
          g.input.down = false;
          g.input.released = true;
        } else {
          g.input.released = false;
          g.input.x = g.input.y = -100;
          g.chain_at = -1;
        }
        break;
      }
      if (!FieldAtRest() || !field.fieldIdle) break;
      if (g.turn_measured) {
        // Back at input with nothing moving: the turn has ended.
        g.turn_measured = false;
        field.SetInput(nullptr);
        ++g.figures.turns;
        if (--g.turns_left == 0) {
          Go(Step::kLeave);
          break;
        }
      }
      if (field.hintShown) {
        g.chain = HintedChain(field);
        if (g.chain.empty()) {
          Fail("the hint holds no chain of three");
          break;
        }
        field.SetInput(&g.input);
        g.chain_at = 0;
        g.turn_measured = true;
        break;
      }
      // The player waits out the hint's delay: the field's own search marks a move.
      field.hintTimer = std::max(field.hintTimer, tolvarin::CurrentLevel.hint_delay_ms);
      break;
    case Step::kLeave:
      // A level its tasks have won shows its results (and now and then a trophy): a click each.
      if ((tolvarin::IsScreenOpen(ScreenId::Results) ||
           tolvarin::IsScreenOpen(ScreenId::Trophies)) &&
          !tolvarin::IsTransitionRunning())
        LeftButton(g.step_frames % 2 == 0);
      else if (!g.abort_asked && tolvarin::CurrentLevel.running && Settled(ScreenId::Level)) {
        g.abort_asked = true;
        tolvarin::_A14_ABORT::OnYes();
      }
      if (Settled(ScreenId::MainMenu) || Settled(ScreenId::MapHud)) {
        LeftButton(false);
        g.abort_asked = false;
        ++g.level;
        Go(Step::kToMap);
      }
      break;
  }
}

bool BenchFrame() {
  Drive();
  if (g.failed) return true;
  g.frame_began = Clock::now();
  g.allocs_at_frame = qelt_bench::AllocationCount();
  tolvarin::GameFrame();
  return true;
}

bool BenchRender() {
  tolvarin::GameRender();
  g.last_work_us = qelt_bench::Microseconds(g.frame_began, Clock::now());
  g.last_allocs = qelt_bench::AllocationCount() - g.allocs_at_frame;
  return true;
}

void Print(const char* name, const std::string& suffix, const std::string& values) {
  std::printf("bench %s%s %s\n", name, suffix.c_str(), values.c_str());
}

template <typename T>
double MeanOf(const std::vector<T>& v) {
  double total = 0.0;
  for (const T& x : v) total += static_cast<double>(x);
  return v.empty() ? 0.0 : total / static_cast<double>(v.size());
}

int RunOne(bool headless) {
  const qelt_bench::BenchHome home("level", QELT_SOURCE_DIR,
                                   headless ? platform::Backend::Headless : platform::Backend::Sdl);
  if (!home.ok()) return 1;
  g = RunState();
  g.headless = headless;
  if (!tolvarin::StartGame()) return 1;
  // A returning player, whom the loading screen sends to the main menu.
  if (tolvarin::ProfileList.active_num >= 0)
    tolvarin::ProfileList.name[tolvarin::ProfileList.active_num] = "Bench";
  qelt_engine::Core::SetFrameFunc(BenchFrame);
  qelt_engine::Core::SetRenderFunc(BenchRender);
  if (headless) {
    platform::headless::HgeImpl* hge = platform::headless::Current();
    hge->SetFrameDelta(kDelta);
    hge->SetMaxFrames(kChapterLevels * 6 * kStepFrames);
  } else {
    platform::sdl_gl::HgeImpl* hge = platform::sdl_gl::Current();
    hge->SetFixedFrameDelta(kDelta);
    hge->SetFramePacing(false);
    hge->SetFinishEachFrame(true);
    hge->SetLogEcho(false);
  }
  tolvarin::RunGame();
  tolvarin::GameField().SetInput(nullptr);
  const long peak_kb = PeakResidentKb();
  tolvarin::ShutdownGame();
  const char* back_end = headless ? "_headless" : "";
  if (g.failed || g.levels_entered < kChapterLevels || g.figures.idle_us.empty() ||
      g.figures.turn_us.empty()) {
    std::printf("bench level%s failed: %s (%d levels entered)\n", back_end,
                g.failed ? g.failure.c_str() : "the run ended early", g.levels_entered);
    return 1;
  }
  const Figures& f = g.figures;
  char line[256];
  std::snprintf(line, sizeof line, "us_per_frame=%.1f p50=%.1f allocs_per_frame=%.3f",
                qelt_bench::Mean(f.idle_us), qelt_bench::Median(f.idle_us),
                static_cast<double>(f.idle_allocs) / static_cast<double>(f.idle_us.size()));
  Print("level_idle", back_end, line);
  std::snprintf(line, sizeof line,
                "us_per_frame=%.1f p50=%.1f allocs_per_frame=%.3f frames_per_turn=%.1f turns=%d",
                qelt_bench::Mean(f.turn_us), qelt_bench::Median(f.turn_us),
                static_cast<double>(f.turn_allocs) / static_cast<double>(f.turn_us.size()),
                static_cast<double>(f.turn_us.size()) / std::max(1, f.turns), f.turns);
  Print("level_turn", back_end, line);
  std::snprintf(line, sizeof line,
                "ms_to_field=%.1f frames=%.0f longest_frame_ms=%.1f wall_ms=%.0f",
                MeanOf(f.enter_ms), MeanOf(f.enter_frames), MeanOf(f.enter_longest_ms),
                MeanOf(f.enter_wall_ms));
  Print("level_enter", back_end, line);
  std::snprintf(line, sizeof line, "rss_mb=%.1f levels=%d", peak_kb / 1024.0, g.levels_entered);
  Print("chapter1", back_end, line);
  return 0;
}

}  // namespace

int main() {
  int status = 0;
  for (const bool headless : {false, true}) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      // The engine's own log lines are shown only when the run fails.
      std::FILE* log = std::tmpfile();
      if (log != nullptr) dup2(fileno(log), STDERR_FILENO);
      const int code = RunOne(headless);
      if (code != 0 && log != nullptr) {
        std::fflush(stderr);
        std::rewind(log);
        for (int c = std::fgetc(log); c != EOF; c = std::fgetc(log)) std::putchar(c);
      }
      std::fflush(stdout);
      _exit(code);
    }
    int child_status = 0;
    waitpid(child, &child_status, 0);
    if (!WIFEXITED(child_status) || WEXITSTATUS(child_status) != 0) status = 1;
  }
  return status;
}
