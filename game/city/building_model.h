// One building's rules apart from its nodes: what a look code means, the hover text's clock and
// side, the click gate and the construction phase. The building (m_build) owns one BuildState,
// reads the data and the frame into it and turns the answers into nodes, sounds and log lines.
//
// Rules easy to break:
// - Time is the frame's whole milliseconds, handed in; the timers end in the first frame whose
//   summed time exceeds their length strictly (more than 500 ms of hover, more than 250 ms of
//   fade-out tail, more than 4000 ms to the second effect, more than 5500 ms of construction).
// - The hover side is chosen once, when the text starts; it does not follow the pointer.
// - "build_edip" ignores every lock of the click gate, and takes a click outside its zones as one
//   on zone 0.
#pragma once

#include <array>
#include <string>

namespace tolvarin::city_map {

constexpr int kMaxBuildRecords = 36;
constexpr int kMaxLookItems = 30;
constexpr int kMaxClickZones = 15;
constexpr int kBuildVariants = 3;
constexpr int kHoverDelayMs = 500;
constexpr int kHoverTailMs = 250;
constexpr int kConstructMs = 5500;
constexpr int kSecondEffectMs = 4000;
constexpr int kNoEffectCode = 10000;
constexpr int kRowCodeBase = 1000;

// How a look node goes into the map's draw queue.
enum class DrawCall { kNone, kBottom, kByY, kTop, kAtRow };

struct LookCode {
  DrawCall call = DrawCall::kNone;
  int drawOrder = 0;  // the code without the no-effect mark
  int row = 0;        // for kAtRow
  bool noEffect = false;
};
// A code of m_builds.lua's look items: 10000 and above marks a node that plays no effect (and
// counts as the code less 10000); 0, 1, 2 and 1000 + r push; anything else is not drawn.
LookCode DecodeLookCode(int code);

// The story's tutorial steps, during which no building but the guide's takes clicks.
bool IsTutorialSavePoint(const std::string& savePoint);

// The blocks running events raise; none until the buildings' events exist.
struct ClickBlocks {
  bool clicksAllowed = true;
  std::array<bool, kMaxClickZones> zoneAllowed = [] {
    std::array<bool, kMaxClickZones> all{};
    all.fill(true);
    return all;
  }();
};

struct ClickRequest {
  std::string building;
  std::string lastSavePoint;
  bool automatic = false;
  int zoneCount = 0;
  // The first zone under the pointer, -1 for none (a manual click only).
  int hitZone = -1;
};

struct ClickVerdict {
  bool accepted = false;
  int zone = 0;
};
ClickVerdict ClickGate(const ClickRequest& request, const ClickBlocks& blocks);

struct HoverState {
  bool hovering = false;
  bool textShown = false;
  int hoverMs = 0;
  int side = 0;  // 0 left, 1 right
  bool textVisible = false;
  bool tailRunning = false;
  int tailMs = 0;
};

// What a frame's hover step asks of the view: start the fade-in (and its sound) or the fade-out
// on the text of that side; -1 for nothing.
struct HoverChange {
  int showSide = -1;
  int hideSide = -1;
};
// over: the hover area is hit and no map object has claimed the pointer before this building.
HoverChange StepHover(HoverState& hover, bool over, float pointerX, int screenWidth, int deltaMs);

struct ConstructionState {
  bool constructing = false;
  int elapsedMs = 0;
  bool secondEffectPending = false;
  int secondEffectMs = 0;
};

struct ConstructionStep {
  bool secondEffect = false;  // add the second construction node now
  bool ended = false;         // the phase ended this frame
};
void StartConstructionClock(ConstructionState& c);
ConstructionStep StepConstruction(ConstructionState& c, int deltaMs);

// The save point of chapter c's final level (c counted from 1): "ch_0<c>_level_final".
std::string ChapterFinalSavePoint(int chapter);

}  // namespace tolvarin::city_map
