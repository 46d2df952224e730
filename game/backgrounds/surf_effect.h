// The surf effect: short-lived animated nodes (breakers, glints, ripples, leaves, notes) scattered
// at random moments over an area, each sent along one of a numbered family of animations from a
// random point of a start area to a random point of an end area. The number of living nodes aims
// at a target, and bursts start with a chance on the game's 33 ms tick; target and chance are
// redrawn at random intervals.
//
// Rules easy to break:
// - Everything advances inside Render: an owner that stops drawing the effect freezes it.
// - Nodes and their animations are made at Load, as many per name as max_surfs can keep alive, and
//   a spawn takes one of them back: the frame allocates nothing. A freed slot hands its node back
//   to its name's spares and keeps its handle until a later spawn overwrites it, so the node a
//   freed slot holds may be showing in another slot.
// - The name lists hold at most 19 names, and a Load rewrites only the names it counts, so a count
//   of 0 spawns the first name slot as an earlier Load left it.
// - A table without the two areas leaves the effect inactive, drawing nothing (owners pass nil
//   for a missing table).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/base/data_reader.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua_readers.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

struct SurfCircle {
  int x = 0, y = 0, r = 0;
};

class _EFFECT_SURF {
 public:
  static constexpr int kSlots = 200;
  static constexpr int kNameRoom = 20;
  static constexpr int kMaxNames = 19;

  _EFFECT_SURF();
  ~_EFFECT_SURF();
  _EFFECT_SURF(const _EFFECT_SURF&) = delete;
  _EFFECT_SURF& operator=(const _EFFECT_SURF&) = delete;

  void Load(const DataReader& table);
  // Update, then every used slot's node stepped and drawn in slot order; nothing while inactive.
  void Render();

  // The steps of Load and Render.
  void BuildNames(const std::string& node, int num_nodes, const std::string& fx, int num_fx,
                  int min_surfs, int max_surfs, int min_surfs_time, int max_surfs_time,
                  int min_surfs_ver, int max_surfs_ver, int min_surfs_ver_time,
                  int max_surfs_ver_time, int num_every_time, int common_time);
  void SetIntersectRects(const qelt_engine::LuaRect& start, const qelt_engine::LuaRect& endd);
  void SetParent(const std::string& name, int num);
  void Update();

  bool IsActive() const { return active_; }
  int GetLiveCount() const { return liveCount_; }
  int GetTargetSurfs() const { return targetSurfs_; }
  int GetChanceDivisor() const { return chanceDivisor_; }
  int GetNumNodes() const { return numNodes_; }
  int GetNumFx() const { return numFx_; }
  const std::string& GetNodeName(int i) const { return nodeNames_[i]; }
  const std::string& GetFxName(int i) const { return fxNames_[i]; }
  int GetAreaForm() const { return areaForm_; }
  const qelt_engine::FX& GetParentFx() const { return parentFx_; }
  bool IsUsed(int slot) const { return used_[slot]; }
  // Nodes sent on their way since construction.
  long long GetSpawnCount() const { return spawnCount_; }
  const qelt_engine::NodeHandle& GetNode(int slot) const { return nodes_[slot]; }

  // As constructed: inactive, every node released.
  void ResetForTests();

 private:
  int FirstFree() const;
  void Spawn(int slot);
  // Spares for every name, enough for max_surfs living nodes of one name.
  void FillSpares();
  void FreeSlot(int slot);

  bool active_ = false;
  int surfsElapsedMs_ = 0;
  int verElapsedMs_ = 0;
  int numNodes_ = 0;
  int numFx_ = 0;
  int minSurfs_ = 0, maxSurfs_ = 0;
  int minSurfsTime_ = 0, maxSurfsTime_ = 0;
  int targetSurfs_ = 0;
  int surfsPeriodMs_ = 0;
  int liveCount_ = 0;
  int minSurfsVer_ = 0, maxSurfsVer_ = 0;
  int minSurfsVerTime_ = 0, maxSurfsVerTime_ = 0;
  int chanceDivisor_ = 0;
  int verPeriodMs_ = 0;
  int numEveryTime_ = 0;
  std::array<std::string, kNameRoom> nodeNames_;
  std::array<std::string, kNameRoom> fxNames_;
  qelt_engine::LuaRect startRect_, enddRect_;
  SurfCircle startCircle_, enddCircle_;
  int areaForm_ = 0;  // 0 rectangles, 1 circles
  std::array<bool, kSlots> used_{};
  std::array<qelt_engine::NodeHandle, kSlots> nodes_;
  std::array<qelt_engine::FXHandle, kSlots> fxs_;
  std::array<int, kSlots> nodeOf_{};
  std::array<int, kSlots> fxOf_{};
  std::array<std::vector<qelt_engine::NodeHandle>, kNameRoom> spareNodes_;
  std::array<std::vector<qelt_engine::FXHandle>, kNameRoom> spareFxs_;
  long long spawnCount_ = 0;
  bool isParent_ = false;
  qelt_engine::FX parentFx_;
  std::string parentName_;
  int parentNum_ = 0;
  int commonTimeMs_ = 0;
  int commonElapsedMs_ = 0;
};

}  // namespace tolvarin
