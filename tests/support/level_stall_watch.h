// Watches a match-3 level for a stall: game time in which the player can do nothing at all. The
// level's own input gate (LevelTakesInput: no chain can be started, the HUD's buttons and Esc are
// inert) stays closed while no other screen is open over the level to take the input instead and
// no transition runs. The start sequence and a short wait for a tip close the gate for well under
// the limit; a level that is ending (its win or failure sequence, once the start sequence is
// over) is allowed the longest of those sequences before its window or transition comes.
//
// Rule easy to break: Check runs once after each frame with that frame's game time, so a frame
// delta that hitches counts as long as the game saw it.
#pragma once

#include <sstream>
#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/level_scene.h"
#include "game/level/level_screen.h"
#include "game/level/windows/tips.h"

namespace qelt_test {

class LevelStallWatch {
 public:
  static constexpr int kLimitMs = 5000;
  // The failure's captions and the HUD leaving take 7 s before its window opens.
  static constexpr int kEndingLimitMs = 10000;

  // After each frame: "" while the player can act or the stall is shorter than the limit; the
  // report, once, when it passes the limit.
  std::string Check(long frame, int frame_ms) {
    if (!Stalled()) {
      stalled_ms_ = 0;
      reported_ = false;
      return "";
    }
    if (stalled_ms_ == 0) first_frame_ = frame;
    stalled_ms_ += frame_ms;
    if (reported_ || stalled_ms_ <= (Ending() ? kEndingLimitMs : kLimitMs)) return "";
    reported_ = true;
    using namespace tolvarin;
    const _G_GAMEFIELD& f = GameField();
    std::ostringstream out;
    out << "level " << CurrentLevel.file << " took no input for " << stalled_ms_
        << " ms, from frame " << first_frame_ << " to frame " << frame << ": starting "
        << _G_GAME::starting << " won " << _G_GAME::won << " failed " << _G_GAME::failed
        << " phase " << _G_GAME::phase << " running " << CurrentLevel.running << " win requested "
        << _G_GAME::win_requested << " idle " << _G_GAME::IsIdle() << " tip pending "
        << _A8_TIPS::HasPending(0) << " field idle " << f.fieldIdle << " turn phase "
        << f.turnPhase;
    return out.str();
  }

  static bool Stalled() {
    using namespace tolvarin;
    if (!IsScreenOpen(ScreenId::Level) || !CurrentLevel.screen_active || IsTransitionRunning())
      return false;
    for (int id = 0; id < kScreenCount; ++id)
      if (id != static_cast<int>(ScreenId::Level) && IsScreenOpen(static_cast<ScreenId>(id)))
        return false;
    return !LevelTakesInput();
  }

  static bool Ending() {
    using namespace tolvarin;
    return !_G_GAME::starting && (_G_GAME::won || _G_GAME::failed || _G_GAME::fail_requested);
  }

 private:
  int stalled_ms_ = 0;
  long first_frame_ = 0;
  bool reported_ = false;
};

}  // namespace qelt_test
