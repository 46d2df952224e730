// One hover hint of covernode.lua: a window that opens next to the pointer once it has rested over
// a named hit area for the hint's time, follows the pointer while it stays there and plays its
// disappear FX when it leaves.
//
// The hint owns its tree: root (moved to the pointer) -> frame (carries the appear and disappear
// FX) -> window of the pointer's screen quadrant, placed at that quadrant's hotspot -> content,
// then a spare node. The tree is never in the Scene; Render steps and draws it. The rest timer
// counts whole milliseconds of GetFrameDeltaMs and opens the hint when it exceeds ttime strictly;
// the frame in which the pointer enters already counts.
#pragma once

#include <array>
#include <string>

#include "qelt_engine/core/qelt_vector.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

// The state covernode.lua runs into, alive until exit.
qelt_engine::Lua::State& CoverNodesLua();
// Runs shared_config_dir followed directly by "covernode.lua" into CoverNodesLua. A missing or
// failing file leaves the state empty, with the file's error line.
void LoadCoverNodes();
// A fresh, empty state, for tests that load again.
void ResetCoverNodesForTests();

// The four screen quadrants, in the order covernode.lua's windows list them.
enum CoverQuadrant : int {
  kCoverLeftUp = 0,
  kCoverRightUp = 1,
  kCoverRightDown = 2,
  kCoverLeftDown = 3,
};
constexpr int kCoverQuadrants = 4;

// The quadrant of a pointer at (x, y) on a screen of width by height (integer halves). A pointer on
// the vertical middle line counts as right in the upper half and as left in the lower half.
CoverQuadrant ChooseCoverQuadrant(float x, float y, int width, int height);

class CoverNode {
 public:
  // Reads covernodes[group][name] (its own values, else the group's default_ ones) and its window
  // style, then builds the tree; the hint starts idle and enabled. False, with an Error line and
  // the hint disabled, when the data lacks the group, the hint or the window style.
  bool Load(const std::string& group, const std::string& name);
  // The per-frame hover step; true while the pointer is inside the hint's area.
  bool Update();
  void Show(bool open);
  void Render();
  void SetParam(const std::string& intersectName) { intersect_ = intersectName; }
  // Disabling drops the hint to idle at once, without FX or sound.
  void SetEnabled(bool enabled);
  // Stops showing and drawing at once, without FX or sound; a running rest timer goes on.
  void Hide();
  // Back to idle at once, without FX or sound: not shown, not drawn, no rest timer running.
  void Reset();

  const std::string& GetGroup() const { return group_; }
  const std::string& GetName() const { return name_; }
  const std::string& GetIntersectGroup() const { return intersect_group_; }
  const std::string& GetIntersect() const { return intersect_; }
  int GetTtime() const { return ttime_; }
  int GetRestTimer() const { return restTimer_; }
  bool IsShown() const { return shown_; }
  bool IsEnabled() const { return enabled_; }
  bool IsWaiting() const { return waiting_; }
  bool IsDrawn() const { return drawn_; }
  // The hint's content: callers may hang nodes of their own under it.
  const qelt_engine::NodeHandle& GetContentNode() const { return content_; }
  const qelt_engine::NodeHandle& GetRootNode() const { return root_; }
  const qelt_engine::NodeHandle& GetFrameNode() const { return frame_; }
  const qelt_engine::NodeHandle& GetWindowNode() const { return window_; }

 private:
  std::string group_, name_;
  qelt_engine::NodeHandle content_;
  qelt_engine::NodeHandle spare_;
  bool shown_ = false;
  bool enabled_ = false;
  bool waiting_ = false;
  bool drawn_ = false;
  std::string intersect_group_, intersect_;
  int ttime_ = 0;
  std::string win_;
  std::string node_;
  std::string fx_app_, fx_dis_;
  std::array<std::string, kCoverQuadrants> windowNames_;
  std::array<qelt_engine::hgeVector, kCoverQuadrants> hotspots_;
  qelt_engine::NodeHandle root_, frame_, window_;
  int restTimer_ = 0;
  std::string sound_app_name_, sound_dis_name_;
};

}  // namespace tolvarin
