/*
 * Runs the map's timed behaviour and its chance-driven choices on a MapState, reaching the rest of
 * the game through the random, world and sound ports. StartClocks must fill the state before
 * UpdateClocks runs on it each frame; CloseClocks then leaves the river and the wind ready for the
 * next opening. Within a frame a due save point comes first and ends the update, otherwise the
 * building events, the ambient sounds, the river and the wind advance in turn. The order of the
 * random draws is part of the behaviour, since they share one sequence. The status functions hold
 * no clocks: SplitBuildsDone prepares the lists from which ChooseGeneralStatus builds its text and
 * icon keys.
 */
#include "game/city/city_map_model.h"

#include <algorithm>
#include <boost/format.hpp>

namespace tolvarin::city_map {
namespace {

const char* const kRiverPlayTime = "ambient_sound_river_play_time";
const char* const kRiverStopTime = "ambient_sound_river_stop_time";
const char* const kWindPlayTime = "ambient_sound_wind_play_time";
const char* const kWindStopTime = "ambient_sound_wind_stop_time";

int Draw(RandomSource& random, const Range& range) { return random.Below(range.min, range.max); }

enum class Listed { Always, WhileStanding, WhileMissing };
struct AmbientEventBuild {
  const char* name;
  Listed when;
};
// The order is fixed because PickAmbientEvent remembers positions in the filtered list, not names.
// Seventeen entries are unconditional, so the list holds 17 to 22 names and is never empty. An
// entry that drops out moves the later ones: build_academy is at position 6 while the forum stands
// and at 5 while it does not.
const AmbientEventBuild kAmbientEventBuilds[kMaxAmbientEvents] = {
    {"build_yard", Listed::Always},          {"build_sheep", Listed::Always},
    {"build_paladium", Listed::Always},      {"build_hospital", Listed::Always},
    {"build_bridge", Listed::Always},        {"build_forum", Listed::WhileStanding},
    {"build_academy", Listed::Always},       {"build_garden", Listed::Always},
    {"build_sathene", Listed::Always},       {"build_port", Listed::Always},
    {"build_wall", Listed::WhileStanding},   {"build_stadium", Listed::Always},
    {"build_wind", Listed::Always},          {"build_lighthouse", Listed::WhileMissing},
    {"build_mill", Listed::WhileMissing},    {"build_ztemple", Listed::Always},
    {"build_theatre", Listed::Always},       {"build_szeus", Listed::Always},
    {"build_stable", Listed::Always},        {"build_philosofy", Listed::Always},
    {"build_pottery", Listed::WhileMissing}, {"build_parfenon", Listed::Always},
};

const char* const kShortNames[] = {
    "house1",   "house2",     "house3",  "academy",  "bridge",   "forum",     "garden",
    "hospital", "lighthouse", "mill",    "paladium", "parfenon", "philosofy", "port",
    "pottery",  "road",       "sathene", "sheep",    "stable",   "stadium",   "szeus",
    "theatre",  "tower",      "wall",    "well",     "wind",     "yard",      "ztemple"};

void UpdateAmbientEvents(MapState& s, int ms, MapPorts& ports) {
  s.ambientEventsOn = AmbientEventsAllowed(ports.world.IsClickEventRunning(),
                                           ports.world.IsCrashRunning(), ports.world.Hud());
  // While events are not allowed the timer keeps its elapsed time and goes on from there later.
  if (!s.ambientEventsOn) return;
  s.ambientEventElapsedMs += ms;
  if (s.ambientEventElapsedMs <= s.ambientEventIntervalMs) return;
  // The timer and the next interval are settled before AutoClick hands control to the world. The
  // overshoot is dropped: at 5016 ms of a 5000 ms interval, the next count starts from 0.
  s.ambientEventElapsedMs = 0;
  s.ambientEventIntervalMs = ports.random.Below(s.ambientEventMinMs, s.ambientEventMaxMs);
  std::array<const char*, kMaxAmbientEvents> list{};
  const int count = ListAmbientEventBuilds(ports.world, &list);
  ports.world.AutoClick(list[PickAmbientEvent(s, count, ports.random)]);
}

void UpdateAmbientSounds(MapState& s, int ms, MapPorts& ports) {
  if (ports.world.IsCrashRunning()) return;
  const bool voicesHeld = AreVoicesHeld(ports.world.Chapter(), ports.world.LevelCommon());
  for (int i = 0; i < s.ambientCount; ++i) {
    AmbientSound& a = s.ambient[i];
    // Skipping before the time is added freezes a held voice's clock, so no overdue voice builds
    // up while it waits.
    if (voicesHeld && IsAmbientVoice(a.name)) continue;
    a.elapsedMs += ms;
    if (a.elapsedMs > a.intervalMs) {
      ports.sound.PlayAmbient(a.name);
      a.elapsedMs = 0;
      a.intervalMs = ports.random.Below(a.minMs, a.maxMs);
    }
  }
}

// One loop's playing and silent phases; each phase's length is read when it begins.
void UpdateLoop(Loop loop, bool& playing, int& intervalMs, int& elapsedMs, int ms,
                const char* playTime, const char* stopTime, MapPorts& ports) {
  elapsedMs += ms;
  // The comparison is strict: a phase whose elapsed time equals its interval ends on the next
  // frame that adds time. CloseClocks relies on this to bring the river back.
  if (elapsedMs <= intervalMs) return;
  if (playing) {
    ports.sound.StopLoop(loop, true);
    playing = false;
    intervalMs = Draw(ports.random, ports.world.ReadRange(stopTime));
  } else {
    ports.sound.StartLoop(loop);
    playing = true;
    intervalMs = Draw(ports.random, ports.world.ReadRange(playTime));
  }
  elapsedMs = 0;
}

}  // namespace

void StartClocks(MapState& s, const ClockSetup& setup, RandomSource& random) {
  // The clamp keeps both arrays within their kMaxAmbient entries; a negative count becomes 0.
  s.ambientCount = std::clamp(setup.ambientCount, 0, kMaxAmbient);
  for (int i = 0; i < s.ambientCount; ++i) {
    AmbientSound& a = s.ambient[i];
    a = setup.ambient[i];
    // Interval and elapsed time are separate draws from one range, so elapsed may come out larger.
    // With a range of 1000 to 3000, an interval of 1200 and 2500 elapsed, the sound plays at the
    // first update that advances its clock.
    a.intervalMs = random.Below(a.minMs, a.maxMs);
    // Part-way into the first interval, so that the sounds do not all wait a whole one.
    a.elapsedMs = random.Below(a.minMs, a.maxMs);
  }

  // The river counts as playing without a sound: it is first heard after a playing and a silent
  // phase.
  s.riverPlaying = true;
  s.riverIntervalMs = Draw(random, setup.riverPlayTime);
  s.riverElapsedMs = 0;
  s.windPlaying = false;
  s.windElapsedMs = 0;
  // Taken from the stop time because the wind starts in its silent phase.
  s.windIntervalMs = Draw(random, setup.windStopTime);

  s.pendingSavePoint = false;

  s.ambientEventsOn = true;
  s.ambientEventMinMs = setup.ambientEventTime.min;
  s.ambientEventMaxMs = setup.ambientEventTime.max;
  s.ambientEventElapsedMs = 0;
  s.ambientEventIntervalMs = random.Below(s.ambientEventMinMs, s.ambientEventMaxMs);
  // No position is -1, so the empty slots exclude nothing from the first picks.
  s.lastAmbientEvents = {{-1, -1, -1}};
  s.lastAmbientEventSlot = 0;
}

// Both loops are stopped whatever phase they were in, and each gets a fresh silent interval. The
// ambient sounds and the building-event timer are left as they are.
void CloseClocks(MapState& s, MapPorts& ports) {
  s.riverPlaying = false;
  ports.sound.StopLoop(Loop::kRiver, false);
  s.riverIntervalMs = Draw(ports.random, ports.world.ReadRange(kRiverStopTime));
  // The river sounds again at the first update after the map reopens.
  s.riverElapsedMs = s.riverIntervalMs;
  s.windPlaying = false;
  ports.sound.StopLoop(Loop::kWind, false);
  s.windIntervalMs = Draw(ports.random, ports.world.ReadRange(kWindStopTime));
  s.windElapsedMs = 0;
}

void UpdateClocks(MapState& s, int frameMs, MapPorts& ports) {
  // The timer advances only while a save point is pending. The flag is cleared before
  // ApplySavePoint, so that a save point armed during that call is not wiped out.
  if (s.pendingSavePoint && s.pendingSavePointTimer.Advance(frameMs)) {
    s.pendingSavePoint = false;
    // A copy: applying the save point may arm a new one.
    const std::string name = s.pendingSavePointName;
    ports.world.ApplySavePoint(name);
    return;
  }
  UpdateAmbientEvents(s, frameMs, ports);
  UpdateAmbientSounds(s, frameMs, ports);
  UpdateLoop(Loop::kRiver, s.riverPlaying, s.riverIntervalMs, s.riverElapsedMs, frameMs,
             kRiverPlayTime, kRiverStopTime, ports);
  UpdateLoop(Loop::kWind, s.windPlaying, s.windIntervalMs, s.windElapsedMs, frameMs, kWindPlayTime,
             kWindStopTime, ports);
}

bool CanShowManIcon(const MapState& s) { return s.shownManIcons < s.maxManIcons; }

bool IsAmbientVoice(const std::string& name) {
  return name == "m_ambient_voices_1" || name == "m_ambient_voices_2" ||
         name == "m_ambient_voices_3";
}

bool AreVoicesHeld(int chapter, int levelCommon) { return chapter == 0 && levelCommon < 2; }

bool AmbientEventsAllowed(bool clickEventRunning, bool crashRunning, const HudFlags& hud) {
  // A running reel or the danger flag blocks events even with the HUD closed, while panelMode and
  // buying count only when it is open.
  return !(clickEventRunning || crashRunning || hud.reelRunning || hud.danger ||
           (hud.open && (hud.panelMode == 1 || hud.buying)));
}

int ListAmbientEventBuilds(const MapWorld& world,
                           std::array<const char*, kMaxAmbientEvents>* list) {
  int count = 0;
  for (const AmbientEventBuild& b : kAmbientEventBuilds) {
    // For WhileMissing the left comparison is false, so the building is listed when IsBuilt is
    // false too.
    const bool listed =
        b.when == Listed::Always || (b.when == Listed::WhileStanding) == world.IsBuilt(b.name);
    if (listed) (*list)[count++] = b.name;
  }
  return count;
}

int PickAmbientEvent(MapState& s, int count, RandomSource& random) {
  const auto recent = [&s](int r) {
    return std::find(s.lastAmbientEvents.begin(), s.lastAmbientEvents.end(), r) !=
           s.lastAmbientEvents.end();
  };
  int r = random.Below(0, count);
  // At most ten draws are made, and the tenth is accepted even if recent, so the loop always ends.
  for (int draws = 1; draws < kAmbientEventDraws && recent(r); ++draws) r = random.Below(0, count);
  // The three slots form a ring. After picks 5, 9 and 2 the slot is back at 0, and a next pick of
  // 7 leaves 7, 9, 2.
  s.lastAmbientEvents[s.lastAmbientEventSlot] = r;
  s.lastAmbientEventSlot = (s.lastAmbientEventSlot + 1) % 3;
  return r;
}

BuildsDone SplitBuildsDone(const std::array<std::string, kBuildsDoneRoom>& names, int listed,
                           int total, const MapWorld& world) {
  BuildsDone b;
  b.buildsDoneCount = total;
  listed = std::clamp(listed, 0, kBuildsDoneRoom);
  for (int i = 0; i < listed; ++i) {
    b.buildsDone[i] = names[i];
    if (world.IsBuilt(names[i]))
      b.standingBuilds[b.standingCount++] = names[i];
    else
      b.missingBuilds[b.missingCount++] = names[i];
  }
  // Only the counts are cut; the arrays keep the further names. With six standing and one missing,
  // the counts become 4 and 1.
  b.missingCount = std::min(b.missingCount, kMaxCountedBuilds);
  b.standingCount = std::min(b.standingCount, kMaxCountedBuilds);
  return b;
}

// A perBad of 0 is a real value meaning no bad statuses; a negative one leaves the table's
// percentage in force.
int BadPercent(int tableBadPercent, int perBad) { return perBad >= 0 ? perBad : tableBadPercent; }

GeneralStatus ChooseGeneralStatus(const StatusChances& chances, const BuildsDone& builds,
                                  const MapSettings& settings, const std::string& stype,
                                  RandomSource& random) {
  GeneralStatus status;
  // The draw gives 0 to 99, so a badPercent of 30 makes 0 to 29 bad; 0 is never bad and 100 always
  // is.
  status.good = !(random.Below(0, 100) < chances.badPercent);
  if (!status.good) {
    // This chance is drawn even when no building is missing; the choice then falls back to stype.
    const bool byBuild = random.Below(0, 100) < chances.badBuildPercent;
    if (byBuild && builds.missingCount > 0) {
      const std::string& b = builds.missingBuilds[random.Below(0, builds.missingCount)];
      // Variants count from 1: a setting of 3 gives 1 to 3, while 0 or 1 gives variant 1 without a
      // draw. For build_mill and a draw of 1 the key is general_build_mill_bad_2. The text is
      // drawn before the icon.
      status.text = (boost::format("general_%1%_bad_%2%") % b %
                     (random.Below(0, settings.generalStextBuildBadNum) + 1))
                        .str();
      status.icon = (boost::format("icon_%1%_bad_%2%") % b %
                     (random.Below(0, settings.generalIconBuildBadNum) + 1))
                        .str();
    } else {
      status.text = (boost::format("general_%1%_bad_%2%") % stype %
                     (random.Below(0, settings.generalStextBadNum) + 1))
                        .str();
      status.icon =
          (boost::format("icon_bad_%1%") % (random.Below(0, settings.generalIconBadNum) + 1)).str();
    }
  } else {
    const bool byBuild = random.Below(0, 100) < chances.goodBuildPercent;
    if (byBuild && builds.standingCount > 0) {
      const std::string& b = builds.standingBuilds[random.Below(0, builds.standingCount)];
      status.text = (boost::format("general_%1%_good_%2%") % b %
                     (random.Below(0, settings.generalStextBuildGoodNum) + 1))
                        .str();
    } else {
      status.text = (boost::format("general_%1%_good_%2%") % stype %
                     (random.Below(0, settings.generalStextGoodNum) + 1))
                        .str();
    }
    // Good icons share one set, whether the text is about a building or not.
    status.icon =
        (boost::format("icon_good_%1%") % (random.Below(0, settings.generalIconGoodNum) + 1)).str();
  }
  return status;
}

std::string GetBuildShortName(const std::string& buildName) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The 6 below is the prefix's length.
  if (buildName.rfind("build_", 0) != 0) return std::string();
  const std::string rest = buildName.substr(6);
  for (const char* name : kShortNames)
    if (rest == name) return rest;
  return std::string();
}

}  // namespace tolvarin::city_map
