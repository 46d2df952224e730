// The rules of a map reel without nodes: which action is current, how long it has run, when a
// wait is released and which action follows. The reel window (a30_reel) performs the actions and
// tells the model about time, clicks and the hiding FX.
//
// Rules easy to break:
// - A released wait writes 0 into the loaded action: reached again through a goto in the same
//   run, that action no longer waits. A new load reads the data again.
// - The step timer counts only while the action does not wait; the click guard of a -1 wait
//   counts on from its last value unless a window was shown since.
// - A window action moves on only once its hiding FX has finished; the answer of a yes/no window
//   is the last click before that, and without one the reel goes on in order.
#pragma once

#include <array>
#include <string>

#include "platform/hge_vector.h"

namespace tolvarin::reel {

inline constexpr int kMaxActions = 100;
// A -1 wait takes the first release after this many milliseconds (strictly more).
inline constexpr int kClickGuardMs = 700;
inline constexpr int kWaitClick = -1;
inline constexpr int kWaitContinue = -2;

enum class Kind {
  kOther,
  kA3Forb,
  kA3Int,
  kRunMinigame,
  kSavePoint,
  kRunPoint,
  kEdipQuest,
  kManQuest,
  kNewPlayer,
  kWinEmpty,
  kWinOk,
  kWinYesNo,
};

Kind KindOf(const std::string& type);
bool IsWindow(Kind kind);
// The types whose action reads the data field.
bool ReadsData(Kind kind);

struct Action {
  std::string type;
  Kind kind = Kind::kOther;
  std::string data;
  int ttime = 0;
  std::string man_name;
  std::string win_node;
  platform::hgeVector pos;
  std::string arrow_name;
  platform::hgeVector arrow_pos;
  std::string ok_name;
  std::string yes_name, no_name;
  int yes_goto = 0, no_goto = 0;
};

// What the window has to do after an update.
enum class Step {
  kNone,
  kStartHide,  // start the hiding FX of the current window
  kRun,        // the current index changed: perform its action
  kFinish,     // the reel is over
};

class Runner {
 public:
  // Fields a type does not read keep what an earlier reel left in them.
  std::array<Action, kMaxActions>& actions() { return actions_; }
  const std::array<Action, kMaxActions>& actions() const { return actions_; }

  // count is clamped to 0..kMaxActions. True when there is a first action to perform.
  bool Begin(int count);
  // At the start of every action.
  void BeginAction();
  // A window was shown: the click guard starts again.
  void WindowShown() { guard_ = 0; }
  Step Update(int delta_ms, bool window_hidden);
  // released: the left button or Esc was released this frame.
  void Input(int delta_ms, bool released);
  void Continue();
  // 0 yes, 1 no; set whether or not the action waits.
  void Answer(int answer);
  void Stop() { running_ = false; }

  bool running() const { return running_; }
  int index() const { return index_; }
  int count() const { return count_; }
  int answer() const { return answer_; }
  bool closing() const { return closing_; }
  int guard() const { return guard_; }
  Action& current() { return actions_[static_cast<std::size_t>(index_)]; }
  const Action& current() const { return actions_[static_cast<std::size_t>(index_)]; }

 private:
  std::array<Action, kMaxActions> actions_;
  bool running_ = false;
  int index_ = 0;
  int count_ = 0;
  int step_timer_ = 0;
  int guard_ = 0;
  bool closing_ = false;
  int answer_ = -1;
};

}  // namespace tolvarin::reel
