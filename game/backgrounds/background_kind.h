// The background kinds: one runner, BackKind, driven by a descriptor per kind. A descriptor is two
// lists of steps over the kind's members: what Init loads, in its order, and what Render draws, in
// its. The lists are kept apart because effect Loads draw random numbers and several kinds load in
// another order than they draw.
//
// The step vocabulary is here and only here: a node by name, a numbered family of nodes, and an
// effect (cloud, surf, scrolling layer) from a global table of BackLua; each drawn by a step of the
// same op. Nodes and families are named by their NODES names; effects by their slot number, since
// one table may fill several of them.
//
// Rules easy to break:
// - A kind lives for the whole run; Init replaces every handle and reloads every effect, Release
//   keeps them all (they go at the next Init or at exit).
// - Render never hands UpdateAndDrawTree an empty handle (before the first Init every one is).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/backgrounds/cloud_layer.h"
#include "game/backgrounds/scrolling_layer.h"
#include "game/backgrounds/surf_effect.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

// The state every background file runs into. Never reset in the program: a file overwrites only
// what it defines, and later files rely on what earlier ones left.
qelt_engine::Lua::State& BackLua();
// A fresh state, so that one test's files do not reach the next.
void ResetBackLuaForTests();

struct BackStep {
  enum class Op { Node, Family, Cloud, Surf, Wave };
  Op op = Op::Node;
  std::string name;  // node name, family pattern ("%1%" for the number) or table name
  int slot = 0;      // effect slot, from 1
  int first = 0;     // a family's numbers when loaded, its indices from 0 when drawn
  int last = 0;
};

// The steps, written as the kinds' tables read.
BackStep LoadNode(const std::string& name);
BackStep LoadFamily(const std::string& pattern, int first, int last);
BackStep LoadCloud(int slot, const std::string& table);
BackStep LoadSurf(int slot, const std::string& table);
BackStep LoadWave(int slot, const std::string& table);
BackStep DrawNode(const std::string& name);
BackStep DrawFamily(const std::string& pattern, int first_index, int last_index);
BackStep DrawCloud(int slot);
BackStep DrawSurf(int slot);
BackStep DrawWave(int slot);
// "gb8_tree_%1%" with first .. last as plain nodes, for lists that name them "1 to 5".
void AppendNodes(std::vector<BackStep>* steps, bool draw, const std::string& pattern, int first,
                 int last);

struct BackKindDesc {
  std::vector<BackStep> load;
  std::vector<BackStep> draw;
  // A kind whose scenery is not built yet: its background shows its still picture instead.
  bool built() const { return !load.empty(); }
};

class BackKind {
 public:
  BackKind(std::string id, BackKindDesc desc);
  ~BackKind();
  BackKind(const BackKind&) = delete;
  BackKind& operator=(const BackKind&) = delete;

  // file names the background file in the lines about tables it lacks.
  bool Init(int scenario_number, const std::string& file = std::string());
  void Update() {}
  void Input() {}
  void Render();
  void Release() {}

  int scenario = 0;
  std::string scenarioTable;

  const std::string& id() const { return id_; }
  bool built() const { return desc_.built(); }
  const BackKindDesc& desc() const { return desc_; }
  // The handle loaded for a node name (an empty one for a name the kind lacks).
  const qelt_engine::NodeHandle& GetNode(const std::string& name) const;
  const std::vector<qelt_engine::NodeHandle>& GetFamily(const std::string& pattern) const;
  _EFFECT_CLOUD& GetCloud(int slot) { return *clouds_[slot - 1]; }
  _EFFECT_SURF& GetSurf(int slot) { return *surfs_[slot - 1]; }
  _EFFECT_WAVE& GetWave(int slot) { return *waves_[slot - 1]; }

  // As built: every handle and effect empty, scenario 0.
  void ResetForTests();

 private:
  int NodeIndex(const std::string& name) const;
  int FamilyIndex(const std::string& pattern) const;

  std::string id_;
  BackKindDesc desc_;
  std::vector<std::string> nodeNames_;
  std::vector<qelt_engine::NodeHandle> nodes_;
  std::vector<std::string> familyNames_;
  std::vector<std::vector<qelt_engine::NodeHandle>> families_;
  std::vector<std::unique_ptr<_EFFECT_CLOUD>> clouds_;
  std::vector<std::unique_ptr<_EFFECT_SURF>> surfs_;
  std::vector<std::unique_ptr<_EFFECT_WAVE>> waves_;
  // Each draw step's member index, resolved once when the kind is built.
  std::vector<int> drawIndex_;
};

}  // namespace tolvarin
