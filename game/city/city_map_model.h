// The city map's state and rules, apart from its nodes: the ambient sounds and their clocks, the
// river and the wind, the buildings' ambient events and their picker, the deferred save point, the
// split of a status table's buildings and the general status a townsperson gets. The map screen
// (m_main) owns one MapState, reads the data into it, drives the map objects and answers the ports
// below; these rules see the rest of the game only through them.
//
// Rules easy to break:
// - Every draw goes through RandomSource in the order the rules make it: a range of one value
//   draws nothing, so the shared random sequence does not move then.
// - Time is the frame's whole milliseconds, handed in; nothing here reads a clock.
// - A deferred save point that fires ends the frame's update: no clock below it advances.
// - The river's and the wind's phase lengths are asked of MapWorld at every change, not kept.
#pragma once

#include <array>
#include <string>

#include "game/base/timers.h"

namespace tolvarin::city_map {

constexpr int kMaxAmbient = 20;
constexpr int kBuildsDoneRoom = 10;
constexpr int kMaxCountedBuilds = 4;
constexpr int kMaxAmbientEvents = 22;
constexpr int kAmbientEventDraws = 10;

// {min, max} in ms or percent; a draw gives min .. max - 1.
struct Range {
  int min = 0;
  int max = 0;
};

// The game's one random sequence as RandomBelow draws it: a .. b - 1, and a without a draw when
// b - a is below 2.
class RandomSource {
 public:
  virtual int Below(int a, int b) = 0;

 protected:
  ~RandomSource() = default;
};

// The window over the map, as far as the map's rules look at it.
struct HudFlags {
  bool open = false;
  bool reelRunning = false;
  bool danger = false;
  int panelMode = 0;
  bool buying = false;
};

// What the rules ask of the rest of the game, and the two things they make it do.
class MapWorld {
 public:
  virtual bool IsBuilt(const std::string& build) const = 0;
  virtual bool IsClickEventRunning() const = 0;
  virtual bool IsCrashRunning() const = 0;
  virtual HudFlags Hud() const = 0;
  virtual int Chapter() const = 0;
  virtual int LevelCommon() const = 0;
  // m_common[key] as {min, max}, read when asked.
  virtual Range ReadRange(const char* key) const = 0;

  virtual void AutoClick(const char* build) = 0;
  virtual void ApplySavePoint(const std::string& name) = 0;

 protected:
  ~MapWorld() = default;
};

enum class Loop { kRiver, kWind };

class MapSound {
 public:
  virtual void PlayAmbient(const std::string& name) = 0;
  virtual void StartLoop(Loop loop) = 0;
  // slow: faded out over two seconds; else the default stop.
  virtual void StopLoop(Loop loop, bool slow) = 0;

 protected:
  ~MapSound() = default;
};

struct MapPorts {
  RandomSource& random;
  MapWorld& world;
  MapSound& sound;
};

// m_common's settings for the townspeople, the buildings and the guide, and m_man_swin's size;
// read once, by the map objects.
struct MapSettings {
  int manIconGeneralTime = 0;
  int manDtextTimeDefault = 0;
  int manClickModeTime = 0;
  std::string manClickModeDtextWtype;
  int manQaStextDefaultVer = 0;
  int buildBquestVerTime = 0;
  int generalIconGoodNum = 0;
  int generalIconBadNum = 0;
  int generalIconBuildBadNum = 0;
  int generalStextGoodNum = 0;
  int generalStextBadNum = 0;
  int generalStextBuildGoodNum = 0;
  int generalStextBuildBadNum = 0;
  int defEdipDtextTimeMax = 0;
  int defEdipDtextTimeMin = 0;
  int defEdipDtextLenMax = 0;
  int swinMaxSizes = 0;
};

struct AmbientSound {
  std::string name;
  int minMs = 0;
  int maxMs = 0;
  int intervalMs = 0;
  int elapsedMs = 0;
};

// The buildings of a status table's builds_done, split by whether they stand.
struct BuildsDone {
  int buildsDoneCount = 0;  // the whole list, not limited
  std::array<std::string, kBuildsDoneRoom> buildsDone;
  std::array<std::string, kBuildsDoneRoom> standingBuilds;
  std::array<std::string, kBuildsDoneRoom> missingBuilds;
  int missingCount = 0;  // 0 .. kMaxCountedBuilds
  int standingCount = 0;
};

// What the clocks start from at the one-time set-up (the ambient sounds' names and ranges).
struct ClockSetup {
  int ambientCount = 0;
  std::array<AmbientSound, kMaxAmbient> ambient;
  Range riverPlayTime;
  Range windStopTime;
  Range ambientEventTime;
};

struct MapState {
  MapSettings settings;

  int ambientCount = 0;
  std::array<AmbientSound, kMaxAmbient> ambient;
  bool riverPlaying = false;
  bool windPlaying = false;
  int riverIntervalMs = 0;
  int riverElapsedMs = 0;
  int windIntervalMs = 0;
  int windElapsedMs = 0;

  // Townspeople showing a status icon (counted each frame) and how many may.
  int shownManIcons = 0;
  int maxManIcons = 0;

  // Of the current progress's status table; the guide and the HUD read it too.
  BuildsDone builds;

  // A save point the HUD deferred: it arms the three, and its play button may apply it early.
  bool pendingSavePoint = false;
  CountdownTimer pendingSavePointTimer;
  std::string pendingSavePointName;

  // The buildings' ambient events: allowed this frame, the timer and the last three picks (-1:
  // none) with the slot the next one takes.
  bool ambientEventsOn = false;
  int ambientEventMinMs = 0;
  int ambientEventMaxMs = 0;
  int ambientEventElapsedMs = 0;
  int ambientEventIntervalMs = 0;
  std::array<int, 3> lastAmbientEvents{{-1, -1, -1}};
  int lastAmbientEventSlot = 0;
};

// The clocks at the one-time set-up: each ambient sound's interval and, part-way into it, its
// elapsed time; the river counted as playing, the wind silent; the building-event timer; no save
// point pending.
void StartClocks(MapState& state, const ClockSetup& setup, RandomSource& random);
// The map closes: both loops stop; the river sounds again at the first update after it reopens,
// the wind waits a whole silent phase.
void CloseClocks(MapState& state, MapPorts& ports);
// One frame of the map's clocks, after the map objects have updated.
void UpdateClocks(MapState& state, int frameMs, MapPorts& ports);

bool CanShowManIcon(const MapState& state);
bool IsAmbientVoice(const std::string& name);
// The three voices wait for the third level of the first chapter.
bool AreVoicesHeld(int chapter, int levelCommon);
// No building ambient event while a clicked event, a disaster or a reel runs, the danger music
// plays, or the open HUD shows its shop or raises a bought building.
bool AmbientEventsAllowed(bool clickEventRunning, bool crashRunning, const HudFlags& hud);

// The buildings that may play an ambient event now, in their fixed order; returns how many.
int ListAmbientEventBuilds(const MapWorld& world, std::array<const char*, kMaxAmbientEvents>* list);
// A position in [0, count) that avoids the last three picks unless ten draws in a row hit them;
// it is remembered as the newest of the three.
int PickAmbientEvent(MapState& state, int count, RandomSource& random);

// names[0 .. listed) of a builds_done list of listed names (listed at most kBuildsDoneRoom) and
// total entries, split by whether they stand; only the first four of each side count.
BuildsDone SplitBuildsDone(const std::array<std::string, kBuildsDoneRoom>& names, int listed,
                           int total, const MapWorld& world);

// What a status table and m_common make of a townsperson's chances.
struct StatusChances {
  int badPercent = 0;
  int badBuildPercent = 0;
  int goodBuildPercent = 0;
};
// tableBadPercent: m_common.general_status_bad_per[missingCount + 1]; a per_bad of 0 or more
// replaces it.
int BadPercent(int tableBadPercent, int perBad);

struct GeneralStatus {
  std::string icon;
  std::string text;
  bool good = false;
};
// A townsperson's general status: bad or good by chance, and then by chance about a missing or a
// standing building of the list, else about the townsperson's own kind (stype).
GeneralStatus ChooseGeneralStatus(const StatusChances& chances, const BuildsDone& builds,
                                  const MapSettings& settings, const std::string& stype,
                                  RandomSource& random);

// "build_house1" -> "house1" for the 28 buildings of the city; "" for any other name.
std::string GetBuildShortName(const std::string& buildName);

}  // namespace tolvarin::city_map
