// The city map's screen (screen 29), one global object, _M_MAIN: the living picture of the city
// behind the main menu and between levels. It sets the map up once during loading, drives every
// map object once per frame in a fixed order, flushes the depth-sorted draw queue between them and
// holds the effect pools; the map's own state and rules (its clocks, the building events, the
// general status) are the MapState it owns (m_main_model), which it feeds with the data and the
// frame time and answers through the model's ports.
//
// Rules easy to break:
// - The orders in Input, Update and Render are the map's contract: the input order is the hover
//   priority (treasures, guide, townspeople, olive tree, buildings) through hoverTaken, and the
//   render order is the drawing order within one row of the draw queue.
// - Nothing of the map runs while screen 29 is closed: its timers stand still and go on from there.
// - enabled is one flag with no nesting count: the last Enable or Disable wins.
// - The speech windows are no part of the draw queue: drawn after the queue, the disaster scenes
//   and the effect pools, and parted at the end of every Update, so that none ever covers
//   another in a drawn frame.
// - A table of m_common or m_event_status.lua that the map indexes and the data lacks is logged
//   and read as empty (numbers 0, no ambient sounds), so the map still opens.
#pragma once

#include <string>

#include "game/base/node_pool.h"
#include "game/city/city_map_model.h"
#include "qelt_engine/core/qelt_delayed_call.h"

namespace tolvarin {

class MapView {
 public:
  static constexpr int kLowEffectsLayer = 19;
  static constexpr int kHighEffectsLayer = 20;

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
  // Ends by parting the speech windows: of two that overlap, the older closes.
  void Update();
  // The speech windows come after everything else of the map but the hover texts, so that no
  // building, scaffold or effect covers them.
  void Render();
  // Every speech window of the map closes, quest lines too: a window, the menu or the shop is
  // opening over them.
  void CloseSpeechWindows();

  bool CanShowManIcon() const { return city_map::CanShowManIcon(state); }
  // state.builds from the current progress's status table.
  void ReadBuildsDone();
  void UpdateGeneralStatus(const std::string& statusName);
  static std::string GetBuildShortName(const std::string& buildName) {
    return city_map::GetBuildShortName(buildName);
  }

  bool IsInitialised() const { return initialised_; }
  // As before the first Init: state, pools, water, draw queue.
  void ResetForTests();

  // What the map objects share: the effect pools, the input switch, the hover claims of the
  // frame and the calls they schedule.
  LayerNodePool lowEffects;
  LayerNodePool highEffects;
  bool enabled = false;
  bool hoverTaken = false;
  bool manHoverTaken = false;
  qelt_engine::DelayedCallQueue delayedCalls;

  city_map::MapState state;

 private:
  bool initialised_ = false;
};

extern MapView _M_MAIN;

}  // namespace tolvarin
