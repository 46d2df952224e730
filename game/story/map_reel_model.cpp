/*
 * Decides when a reel moves on and to which action, and returns a Step for the caller to perform.
 * BeginAction must run for each new action, or the old timer, closing state and answer would carry
 * over. Input, Continue and Answer do not advance the reel; they end a wait, and the next Update
 * acts on it.
 */
#include "game/story/map_reel_model.h"

#include <algorithm>

namespace tolvarin::reel {

Kind KindOf(const std::string& type) {
  struct Name {
    const char* text;
    Kind kind;
  };
  static constexpr Name kNames[] = {
      {"a3_forb", Kind::kA3Forb},           {"a3_int", Kind::kA3Int},
      {"run_minigame", Kind::kRunMinigame}, {"save_point", Kind::kSavePoint},
      {"run_point", Kind::kRunPoint},       {"edip_quest", Kind::kEdipQuest},
      {"man_quest", Kind::kManQuest},       {"new_player", Kind::kNewPlayer},
      {"win_empty", Kind::kWinEmpty},       {"win_ok", Kind::kWinOk},
      {"win_yes_no", Kind::kWinYesNo},
  };
  for (const Name& n : kNames)
    if (type == n.text) return n.kind;
  return Kind::kOther;
}

bool IsWindow(Kind kind) {
  return kind == Kind::kWinEmpty || kind == Kind::kWinOk || kind == Kind::kWinYesNo;
}

bool ReadsData(Kind kind) { return kind != Kind::kOther && kind != Kind::kNewPlayer; }

bool Runner::Begin(int count) {
  running_ = true;
  index_ = 0;
  count_ = std::clamp(count, 0, kMaxActions);
  return count_ > 0;
}

void Runner::BeginAction() {
  step_timer_ = 0;
  closing_ = false;
  answer_ = -1;
}

Step Runner::Update(int delta_ms, bool window_hidden) {
  if (!running_) return Step::kNone;
  if (count_ == 0) return Step::kFinish;
  const Action& a = current();
  // A negative ttime is a wait: no time is counted until it is set to 0.
  if (a.ttime < 0) return Step::kNone;
  step_timer_ += delta_ms;
  if (step_timer_ < a.ttime) return Step::kNone;
  if (IsWindow(a.kind)) {
    // With ttime 500 and frames of 200 ms the timer reads 200, 400, 600, so the third Update
    // starts hiding; later ones wait for window_hidden.
    if (!closing_) {
      closing_ = true;
      return Step::kStartHide;
    }
    if (!window_hidden) return Step::kNone;
  }
  // Without an answer the next index follows: after index 2 of 3 actions comes 3, which finishes
  // the reel.
  const int next = answer_ == 0 ? a.yes_goto : answer_ == 1 ? a.no_goto : index_ + 1;
  // A goto below 0 is refused when the reel loads; this keeps the index in range regardless.
  if (next < 0 || next >= count_) return Step::kFinish;
  index_ = next;
  return Step::kRun;
}

void Runner::Input(int delta_ms, bool released) {
  if (!running_ || count_ == 0) return;
  Action& a = current();
  if (a.ttime != kWaitClick) return;
  guard_ += delta_ms;
  if (guard_ > kClickGuardMs && released) a.ttime = 0;
}

void Runner::Continue() {
  if (!running_ || count_ == 0) return;
  Action& a = current();
  if (a.ttime == kWaitContinue) a.ttime = 0;
}

void Runner::Answer(int answer) {
  answer_ = answer;
  Continue();
}

}  // namespace tolvarin::reel
