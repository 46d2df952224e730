// The guide's two small choices that every behaviour uses, without nodes: the weighted pick over
// a quest list and the memory of his recent picks, which keeps him from repeating a quest or a
// group of lines within his last three picks of a kind.
//
// The rule easy to break: a pick of -1 (nothing enabled, or every weight 0) is remembered like any
// other value, and the third pick stands even when it is recent.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tolvarin::edip {

inline constexpr int kPickEntries = 50;
inline constexpr int kMemories = 15;
inline constexpr int kMemorySize = 10;
// Of each memory only the first three are compared and shifted.
inline constexpr int kRecentKept = 3;
inline constexpr int kMaxPicks = 3;

struct PickBuffer {
  std::array<bool, kPickEntries> enabled{};
  std::array<int, kPickEntries> weight{};
};

// randomBelow(a, b): an integer in [a, b - 1], a when b - a is below 2.
using RandomBelowFn = std::function<int(int, int)>;

// The index 0..49 of an enabled entry chosen by weight, or -1.
int WeightedPick(const PickBuffer& buffer, const RandomBelowFn& randomBelow);

// The build weight W split between build good and build bad by the standing and missing counts
// (each at most 4) of the status's builds_done list of length T.
struct BuildSplit {
  int good = 0;
  int bad = 0;
};
inline constexpr int kBuildsCounted = 4;
BuildSplit SplitBuildWeight(int weight, int standing, int missing, int listLength);

class RecentPicks {
 public:
  RecentPicks() { Clear(); }
  // The first three ints of every memory = -1.
  void Clear();
  bool IsNotRecent(int memory, int value) const;
  // pick() up to three times while its result is recent in the memory; the last stands and is
  // remembered. A memory out of 0..14 is not remembered: the first pick stands.
  int Pick(int memory, const std::function<int()>& pick);
  const std::array<int, kMemorySize>& memory(int m) const {
    return memories_[static_cast<std::size_t>(m)];
  }

 private:
  std::array<std::array<int, kMemorySize>, kMemories> memories_{};
};

// One of the guide's quest lists: 50 entries, each enabled or not, with a quest and a weight (in
// the priority list the running order, 101 and up).
struct EdipQuestList {
  std::array<bool, kPickEntries> enabled{};
  std::array<std::string, kPickEntries> quest;
  std::array<int, kPickEntries> weight{};

  void DisableAll() { enabled.fill(false); }
  void CopyTo(PickBuffer& buffer) const {
    buffer.enabled = enabled;
    buffer.weight = weight;
  }
};

// Writes the pair into entry `next` and returns the entry after it; from entry 49 on every
// further pair replaces entry 49.
int FillListEntry(EdipQuestList& list, int next, const std::string& quest, int weight);

// The pending priority entry: the smallest weight above 100 and below 199 among the enabled
// entries, the first on ties; -1 when none.
int PriorityEntry(const EdipQuestList& list);

inline constexpr int kMaxLines = 5;
struct TextGroup {
  int lineCount = 0;
  std::array<std::string, kMaxLines> lines;
};

// Groups of lines the guide may say, in a store of fixed size that is filled in place.
class EdipTextSet {
 public:
  explicit EdipTextSet(int capacity) : groups_(static_cast<std::size_t>(capacity)) {}
  int count() const { return count_; }
  int capacity() const { return static_cast<int>(groups_.size()); }
  // Group g as the set holds it (a group never filled has no lines); g is taken into range.
  const TextGroup& group(int g) const;
  // Emptying resets the count only: the groups keep their lines.
  void Clear() { count_ = 0; }
  // A default set: appended while there is room, further groups left out.
  void AppendDefault(const TextGroup& g);
  // A save point's set: counted up to capacity - 1; a further group is written into the last
  // group and not counted.
  void AppendCounted(const TextGroup& g);
  void CopyFrom(const EdipTextSet& other);

 private:
  std::vector<TextGroup> groups_;
  int count_ = 0;
};

// The guide's behaviour weights; the ones after Reset.
struct EdipWeights {
  int active = 0, monolog = 0, build = 0, buildGood = 0, buildBad = 0, idle = 0, temp = 10;
};

enum class EdipBehaviour {
  kNone,  // nothing won the draw: the previous quest starts again
  kPoint,
  kActive,
  kMonolog,
  kBuildGood,
  kBuildBad,
  kTemp,
  kIdle,
  kMenuActive,
  kMenuMonolog,
  kMenuTemp,  // keeps the label of the choice before
};

// The label the quest actions read ("point", "active", ...); empty for kNone and kMenuTemp.
const char* BehaviourLabel(EdipBehaviour b);

struct ChoiceInput {
  EdipWeights weights;
  int menuActive = 0;
  int menuMonolog = 0;
  bool idleElapsed = false;
  bool menuOpen = false;
  bool priorityPending = false;  // a priority entry waits (only taken off the menu)
};

// Which behaviour a choice takes. On the map: a pending priority entry, else a draw over active,
// monolog, build good, build bad, temp and (once elapsed) idle in that order; the plain build
// weight never takes part. On the menu: menu active, menu monolog and temp, with r = total - 1
// whenever temp is above 0.
EdipBehaviour ChooseBehaviourKind(const ChoiceInput& in, const RandomBelowFn& randomBelow);

// Where "qa_minrect" walks: the nearest point of the nearest rectangle (rects[i] = x1, y1, x2, y2),
// searched in order from a best distance of 5000. Inside a rectangle, or nearer than 5 pixels,
// counts as inside: the target is then the guide's own place.
struct MinRectTarget {
  bool inside = false;
  float x = 0;
  float y = 0;
};
MinRectTarget NearestTarget(const float (*rects)[4], int n, float x, float y);

}  // namespace tolvarin::edip
