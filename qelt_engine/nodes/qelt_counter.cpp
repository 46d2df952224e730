/*
 * Chooses a frame number over time. Load reads a descriptor from the Lua table COUNTER, Step
 * spends elapsed milliseconds on frame durations, and Advance moves by one frame, applying an
 * active subcycle first, then the ends of the range, then the stop frame. Durations are drawn
 * ahead into duration_, and again when the frame leaves the range. Step does nothing unless
 * loaded_ is set, nor once finished_ is.
 */
#include "qelt_engine/nodes/qelt_counter.h"

#include <algorithm>
#include <boost/format.hpp>
#include <climits>
#include <utility>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_counter";
// A frame number above this ends the per-frame list; the backward percent may follow it.
constexpr int kLastFrameNumber = 999;

// Tests the Lua type itself, so a text such as "5" ends the per-frame list although ToInt would
// read it as 5.
bool IsNumber(const Lua::StackValue& v) { return v.Type() == Lua::kNumber; }

}  // namespace

// Starts from a fresh Counter, so a name that is not found leaves nothing of an earlier load
// behind.
void Counter::Load(const std::string& name) {
  *this = Counter();
  const Lua::StackValue table = Lua::State::Instance().GetGlobal("COUNTER");
  // A COUNTER that is not a table is passed on as it is, because indexing it would throw; the
  // check below then logs the failure.
  const Lua::StackValue entry = table.IsTable() ? table[name] : table;
  if (!entry.IsTable()) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("counter descriptor [%1%] not found") % name);
    return;
  }

  loop_mode_ = entry[1].ToInt();
  direction_ = entry[2].ToInt();
  first_ = entry[3].ToInt();
  last_ = entry[4].ToInt();
  start_ = entry[5].ToInt();
  stop_frame_ = entry[6].ToInt();
  stop_count_ = entry[7].ToInt();
  // A step past every frame a counter can have comes round to where fewer would; more would
  // only hold the frame loop for billions of turns.
  frames_per_step_ = std::min(entry[8].ToInt(), kMaxFrames);
  const bool random = entry[9].ToBool();
  default_min_ = entry[10].ToInt();
  default_max_ = random ? entry[11].ToInt() : default_min_;
  std::fill(std::begin(min_duration_), std::end(min_duration_), default_min_);
  std::fill(std::begin(max_duration_), std::end(max_duration_), default_max_);

  // The list follows the defaults, which take one field, or two with random. Without random, a 3
  // at position 11 and a 250 at position 12 give frame 3 a duration of 250 ms.
  int position = random ? 12 : 11;
  bool percent_follows = false;
  for (int entries = 0;; ++entries) {
    // After kMaxFrames entries the next field is taken as the percent, with no end marker before
    // it.
    if (entries == kMaxFrames) {
      percent_follows = true;
      break;
    }
    const Lua::StackValue frame_value = entry[position];
    if (!IsNumber(frame_value)) break;
    const int frame = frame_value.ToInt();
    if (frame > kLastFrameNumber) {
      ++position;
      percent_follows = true;
      break;
    }
    const int min = entry[position + 1].ToInt();
    const int max = random ? entry[position + 2].ToInt() : min;
    position += random ? 3 : 2;
    // A frame outside the arrays is dropped, but its fields have been passed over, so later
    // entries still line up.
    if (frame >= 0 && frame < kMaxFrames) {
      min_duration_[frame] = min;
      max_duration_[frame] = max;
    }
  }
  backward_percent_ = 100;
  if (percent_follows) {
    const Lua::StackValue percent = entry[position];
    if (IsNumber(percent)) backward_percent_ = percent.ToInt();
  }

  current_ = previous_ = start_;
  loaded_ = true;

  const Lua::StackValue subcycles = entry["subcycles"];
  if (subcycles.IsTable()) {
    const int n = std::min(subcycles.Length(), kMaxSubcycles);
    for (int i = 1; i <= n; ++i) {
      const Lua::StackValue s = subcycles[i];
      // A skipped item uses no slot, so the filled subcycles stay contiguous.
      if (!s.IsTable()) continue;
      Subcycle& c = subcycles_[subcycle_count_++];
      c.first = s["frame1"].ToInt();
      c.last = s["frame2"].ToInt();
      c.repeat_min = s["repeat_min"].ToInt();
      c.repeat_max = s["repeat_max"].ToInt();
      if (c.last < c.first) std::swap(c.first, c.last);
      if (c.repeat_max < c.repeat_min) std::swap(c.repeat_min, c.repeat_max);
      // Cut to the counter's range, because a frame beyond it may never be reached: 2 to 20 in a
      // counter of 0 to 9 becomes 2 to 9.
      c.first = std::max(c.first, first_);
      c.last = std::min(c.last, last_);
    }
  }

  RandomizeDurations();
}

// Drawn ahead of use, since Step compares with a frame's duration and then subtracts it, and both
// must see one value.
void Counter::RandomizeDurations() {
  for (int f = 0; f < kMaxFrames; ++f) {
    const int min = min_duration_[f], max = max_duration_[f];
    long long d = min;
    // Both bounds and one more: the longest draw is the maximum + 1.
    if (min < max) d = RandomInt(min, max < INT_MAX ? max + 1 : max);
    if (direction_ != 0 && backward_percent_ != 100) d = backward_percent_ * d / 100;
    // At least 1 ms, so that Step's loop spends time on each turn even where the data gives zero
    // or less.
    duration_[f] = static_cast<int>(std::clamp<long long>(d, 1, INT_MAX));
  }
}

// A frame outside the array, which the range or the loop mode may allow, borrows the duration of
// frame 0.
int Counter::Duration(int frame) const {
  return frame >= 0 && frame < kMaxFrames ? duration_[frame] : duration_[0];
}

float Counter::GetFrameDuration() const {
  return loaded_ ? static_cast<float>(Duration(current_)) : 0.0f;
}

// Starts a subcycle when the current frame is its end in the direction of travel: last forwards,
// first backwards. The first match in list order decides, even if its draw gives no repeats.
void Counter::PickSubcycle() {
  if (active_subcycle_ >= 0) return;
  for (int i = 0; i < subcycle_count_; ++i) {
    const Subcycle& s = subcycles_[i];
    if ((direction_ == 0 ? s.last : s.first) != current_) continue;
    const int repeats = RandomInt(s.repeat_min, s.repeat_max);
    if (repeats >= 1) {
      active_subcycle_ = i;
      repeats_left_ = repeats;
    }
    return;
  }
}

bool Counter::Advance() {
  const bool forward = direction_ == 0;
  // Held at int's ends, so that a counter running past its range never overflows.
  if (forward ? current_ < INT_MAX : current_ > INT_MIN) current_ += forward ? 1 : -1;

  if (active_subcycle_ >= 0) {
    const Subcycle& s = subcycles_[active_subcycle_];
    if (forward && current_ > s.last) {
      // With frames 2 to 4 and two repeats, passing 4 jumps back to 2 twice; the third time the
      // count falls to -1, the frame stays at 5 and the subcycle ends.
      if (--repeats_left_ >= 0) current_ = s.first;
    } else if (!forward && current_ < s.first) {
      if (--repeats_left_ >= 0) current_ = s.last;
    }
    if (repeats_left_ < 0) active_subcycle_ = -1;
  }
  PickSubcycle();

  if (forward && current_ > last_) {
    ++passes_;
    // Mode 0 wraps and mode 1 turns round; with other values the frame runs on past the range.
    if (loop_mode_ == 0) {
      current_ = first_;
    } else if (loop_mode_ == 1) {
      // Set before RandomizeDurations, which applies the backward percent by direction. Turning at
      // 9 goes on with 8, so the end frame is not shown twice running.
      direction_ = 1;
      current_ = last_ > INT_MIN ? last_ - 1 : last_;
    }
    RandomizeDurations();
  } else if (!forward && current_ < first_) {
    ++passes_;
    if (loop_mode_ == 0) {
      current_ = last_;
    } else if (loop_mode_ == 1) {
      direction_ = 0;
      current_ = first_ < INT_MAX ? first_ + 1 : first_;
    }
    RandomizeDurations();
  }
  // Looked for again, because a wrap or turn changes the frame and perhaps which end of a subcycle
  // counts.
  PickSubcycle();

  // Counts arrivals at the stop frame: a stop_count_ of 2 lets two pass and finishes at the third.
  if (stop_frame_ != kNoStopFrame && current_ == stop_frame_ && ++stop_hits_ > stop_count_) {
    finished_ = true;
    return true;
  }
  return false;
}

void Counter::Step() {
  if (!loaded_ || finished_) return;
  elapsed_ += GetFrameDeltaMs();
  // One long update can cover several frames: 250 ms over durations of 100 takes two turns and
  // leaves 50.
  while (elapsed_ > Duration(current_)) {
    previous_ = current_;
    elapsed_ -= Duration(current_);
    // A count of 0 or less keeps the frame, though its time is still spent.
    for (int i = 0; i < frames_per_step_; ++i)
      if (Advance()) return;
  }
}

}  // namespace qelt_engine
