// The city map's controller (screen 29), one global object, _M_MAIN: the living picture of the city
// behind the main menu and between levels. It sets the map up once during loading, drives every
// map object once per frame in a fixed order, flushes the depth-sorted draw queue between them,
// plays the map's ambient sounds, lets a random building play its ambient event now and then and
// fires a save point that the HUD deferred.
//
// Rules easy to break:
// - The orders in Input, Update and Render are the map's contract: the input order is the hover
//   priority (treasures, guide, townspeople, olive tree, buildings) through hoverTaken, and the
//   render order is the drawing order within one row of the draw queue.
// - Nothing of the map runs while screen 29 is closed: its timers stand still and go on from there.
// - enabled is one flag with no nesting count: the last Enable or Disable wins.
// - A table of m_common or m_event_status.lua that the map indexes and the data lacks is logged
//   and read as empty (numbers 0, no ambient sounds), so the map still opens.
#pragma once

#include <array>
#include <string>

#include "game/shell/node_pool.h"
#include "game/shell/timers.h"
#include "qelt_engine/core/qelt_delayed_call.h"

namespace tolvarin {

struct AmbientSound {
  std::string name;
  int minMs = 0;
  int maxMs = 0;
  int intervalMs = 0;
  int elapsedMs = 0;
};

class MapController {
 public:
  static constexpr int kLowEffectsLayer = 19;
  static constexpr int kHighEffectsLayer = 20;
  static constexpr int kMaxAmbient = 20;
  static constexpr int kBuildsDoneRoom = 10;
  static constexpr int kMaxCountedBuilds = 4;
  static constexpr int kMaxAmbientEvents = 22;
  static constexpr int kAmbientEventDraws = 10;

  // The one-time set-up, from the loading screen's step at 70. Always true.
  bool Init();
  void Open();
  // Closes screen 29, empties the effect pools and silences the river and the wind.
  void Close();
  // Every map object back to its start state for the active profile.
  void Reset();
  // Every map object re-synced with the progress; from ApplySavePoint.
  void Refresh();
  void Enable() { enabled = true; }
  void Disable() { enabled = false; }
  bool IsEnabled() const { return enabled; }

  void Input();
  void Update();
  void Render();

  bool CanShowManIcon() const { return shownManIcons < maxManIcons; }
  // buildsDone, standingBuilds and missingBuilds of the current progress's status table.
  void ReadBuildsDone();
  void UpdateGeneralStatus(const std::string& statusName);
  // "build_house1" -> "house1" for the 28 buildings of the city; "" for any other name.
  static std::string GetBuildShortName(const std::string& buildName);

  // The buildings that may play an ambient event now, in their fixed order; returns how many.
  int ListAmbientEventBuilds(std::array<const char*, kMaxAmbientEvents>* list) const;
  // A position in [0, count) that avoids the last three picks unless ten draws in a row hit
  // them; it is remembered as the newest of the three.
  int PickAmbientEvent(int count);

  bool IsInitialised() const { return initialised_; }
  // As before the first Init: fields, water, draw queue.
  void ResetForTests();

  LayerNodePool lowEffects;
  LayerNodePool highEffects;
  bool enabled = false;
  bool hoverTaken = false;
  bool manHoverTaken = false;
  qelt_engine::DelayedCallQueue delayedCalls;

  int ambientCount = 0;
  std::array<AmbientSound, kMaxAmbient> ambient;
  bool riverPlaying = false;
  bool windPlaying = false;
  int riverIntervalMs = 0, riverElapsedMs = 0;
  int windIntervalMs = 0, windElapsedMs = 0;

  int shownManIcons = 0;
  int maxManIcons = 0;

  // m_common's settings for the townspeople, the buildings and the guide.
  int man_icon_general_time = 0;
  int man_dtext_time_default = 0;
  int man_click_mode_time = 0;
  std::string man_click_mode_dtext_wtype;
  int man_qa_stext_default_ver = 0;
  int build_bquest_ver_time = 0;
  int general_icon_good_num = 0;
  int general_icon_bad_num = 0;
  int general_icon_build_bad_num = 0;
  int general_stext_good_num = 0;
  int general_stext_bad_num = 0;
  int general_stext_build_good_num = 0;
  int general_stext_build_bad_num = 0;

  int buildsDoneCount = 0;
  std::array<std::string, kBuildsDoneRoom> buildsDone;
  std::array<std::string, kBuildsDoneRoom> standingBuilds;
  std::array<std::string, kBuildsDoneRoom> missingBuilds;
  int missingCount = 0, standingCount = 0;

  int def_edip_dtext_time_max = 0;
  int def_edip_dtext_time_min = 0;
  int def_edip_dtext_len_max = 0;
  int swinMaxSizes = 0;

  bool pendingSavePoint = false;
  CountdownTimer pendingSavePointTimer;
  std::string pendingSavePointName;

  bool ambientEventsOn = false;
  int ambientEventMinMs = 0, ambientEventMaxMs = 0;
  int ambientEventElapsedMs = 0, ambientEventIntervalMs = 0;
  std::array<int, 3> lastAmbientEvents{{-1, -1, -1}};
  int lastAmbientEventSlot = 0;

 private:
  void UpdateAmbientEvents(int ms);
  void UpdateAmbientSounds(int ms);
  void UpdateRiver(int ms);
  void UpdateWind(int ms);

  bool initialised_ = false;
};

extern MapController _M_MAIN;

}  // namespace tolvarin
