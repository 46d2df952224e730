/*
 * Runs a background kind from its two step lists. The BackKind constructor walks the load list to
 * make one place for each node and family and enough effect slots, then resolves the draw steps to
 * indices into those places. Init walks the same load list again and fills the places through the
 * node factory and the tables of the shared Lua state. Render pairs draw step i with resolved
 * index i, so the descriptor and the member vectors must keep their sizes and order after
 * construction.
 */
#include "game/backgrounds/background_kind.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cassert>
#include <utility>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {
namespace {

using Op = BackStep::Op;
namespace Lua = qelt_engine::Lua;

// Replacing this pointer destroys the old state, so a reference taken from BackLua() must not be
// kept across ResetBackLuaForTests().
std::unique_ptr<Lua::State> g_backLua = std::make_unique<Lua::State>();

BackStep Step(Op op, std::string name, int slot, int first, int last) {
  BackStep s;
  s.op = op;
  s.name = std::move(name);
  s.slot = slot;
  s.first = first;
  s.last = last;
  return s;
}

std::string Numbered(const std::string& pattern, int n) {
  return (boost::format(pattern) % n).str();
}

// Makes slots up to and including the given one, filling gaps on the way: slot 3 on an empty list
// creates three effects. A slot that already exists adds nothing, so steps may come in any slot
// order.
template <typename Effect>
void Grow(std::vector<std::unique_ptr<Effect>>* effects, int slot) {
  while (static_cast<int>(effects->size()) < slot) effects->push_back(std::make_unique<Effect>());
}

// GetNode and GetFamily return references, so their "not found" answers need objects that outlive
// the call.
const qelt_engine::NodeHandle kNoNode;
const std::vector<qelt_engine::NodeHandle> kNoFamily;

void Draw(const qelt_engine::NodeHandle& node) {
  if (node) qelt_engine::UpdateAndDrawTree(node);
}

}  // namespace

Lua::State& BackLua() { return *g_backLua; }
void ResetBackLuaForTests() { g_backLua = std::make_unique<Lua::State>(); }

BackStep LoadNode(const std::string& name) { return Step(Op::Node, name, 0, 0, 0); }
BackStep LoadFamily(const std::string& pattern, int first, int last) {
  return Step(Op::Family, pattern, 0, first, last);
}
BackStep LoadCloud(int slot, const std::string& table) {
  return Step(Op::Cloud, table, slot, 0, 0);
}
BackStep LoadSurf(int slot, const std::string& table) { return Step(Op::Surf, table, slot, 0, 0); }
BackStep LoadWave(int slot, const std::string& table) { return Step(Op::Wave, table, slot, 0, 0); }
BackStep DrawNode(const std::string& name) { return Step(Op::Node, name, 0, 0, 0); }
// These are positions in the loaded family, not the numbers in the node names: after LoadFamily(p,
// 1, 60), index 0 is number 1 and index 59 is number 60.
BackStep DrawFamily(const std::string& pattern, int first_index, int last_index) {
  return Step(Op::Family, pattern, 0, first_index, last_index);
}
BackStep DrawCloud(int slot) { return Step(Op::Cloud, std::string(), slot, 0, 0); }
BackStep DrawSurf(int slot) { return Step(Op::Surf, std::string(), slot, 0, 0); }
BackStep DrawWave(int slot) { return Step(Op::Wave, std::string(), slot, 0, 0); }

// Both ends are included, and the run counts down when first is above last: 7, 5 appends 7, 6, 5.
void AppendNodes(std::vector<BackStep>* steps, bool draw, const std::string& pattern, int first,
                 int last) {
  const int step = first <= last ? 1 : -1;
  for (int n = first;; n += step) {
    steps->push_back(draw ? DrawNode(Numbered(pattern, n)) : LoadNode(Numbered(pattern, n)));
    // Tested after the push and before the step, so equal ends give exactly one node and both
    // directions stop at last.
    if (n == last) break;
  }
}

BackKind::BackKind(std::string id, BackKindDesc desc) : id_(std::move(id)), desc_(std::move(desc)) {
  // Nodes and families get one entry per step, even for a repeated name, because Init advances its
  // counters once per step.
  for (const BackStep& s : desc_.load) {
    switch (s.op) {
      case Op::Node:
        nodeNames_.push_back(s.name);
        nodes_.emplace_back();
        break;
      case Op::Family:
        familyNames_.push_back(s.name);
        families_.emplace_back();
        break;
      case Op::Cloud: Grow(&clouds_, s.slot); break;
      case Op::Surf: Grow(&surfs_, s.slot); break;
      case Op::Wave: Grow(&waves_, s.slot); break;
    }
  }
  // A draw step names a member of the load list; anything else is a fault of the descriptor.
  for (const BackStep& s : desc_.draw) {
    // Effect slots count from 1 and vectors from 0. The slot must be one that the load list has
    // grown, as the assert looks only at the lower bound.
    int index = s.slot - 1;
    if (s.op == Op::Node) index = NodeIndex(s.name);
    if (s.op == Op::Family) index = FamilyIndex(s.name);
    assert(index >= 0);
    drawIndex_.push_back(index);
  }
}

BackKind::~BackKind() = default;

int BackKind::NodeIndex(const std::string& name) const {
  const auto it = std::find(nodeNames_.begin(), nodeNames_.end(), name);
  return it == nodeNames_.end() ? -1 : static_cast<int>(it - nodeNames_.begin());
}

int BackKind::FamilyIndex(const std::string& pattern) const {
  const auto it = std::find(familyNames_.begin(), familyNames_.end(), pattern);
  return it == familyNames_.end() ? -1 : static_cast<int>(it - familyNames_.begin());
}

// A missing table is logged and does not stop the load, so the result is true either way. With an
// empty load list only the scenario fields change.
bool BackKind::Init(int scenario_number, const std::string& file) {
  scenario = scenario_number;
  scenarioTable = (boost::format("scenario_%1%") % scenario_number).str();
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  // Positions of the next node and family; they match the constructor's entries because both walks
  // follow the same list.
  int node = 0, family = 0;
  std::vector<std::string> missing;
  for (const BackStep& s : desc_.load) {
    if (s.op == Op::Node) {
      CallLog::Record("LoadNamedNode", s.name);
      nodes_[node++] = factory.LoadNamedNode(s.name);
      continue;
    }
    if (s.op == Op::Family) {
      std::vector<qelt_engine::NodeHandle>& members = families_[family++];
      // Without this a second Init would append to the old members and the draw indices would
      // still reach the old handles.
      members.clear();
      for (int n = s.first; n <= s.last; ++n) {
        CallLog::Record("LoadNamedNode", Numbered(s.name, n));
        members.push_back(factory.LoadNamedNode(Numbered(s.name, n)));
      }
      continue;
    }
    // Only effect steps get here. The table is read from the shared state, so the background file
    // has to be run before Init.
    const DataReader table = DataReader::Global(BackLua(), s.name, file);
    // Once for a table, however many effects it fills.
    if (!table.Exists() && std::find(missing.begin(), missing.end(), s.name) == missing.end()) {
      LogDataWarning(file, s.name, "table not found, the effect stays empty");
      missing.push_back(s.name);
    }
    switch (s.op) {
      case Op::Cloud:
        CallLog::Record("_EFFECT_CLOUD::Load", s.name);
        clouds_[s.slot - 1]->Load(table);
        break;
      case Op::Surf:
        CallLog::Record("_EFFECT_SURF::Load", s.name);
        surfs_[s.slot - 1]->Load(table);
        break;
      case Op::Wave:
        CallLog::Record("_EFFECT_WAVE::Load", s.name);
        waves_[s.slot - 1]->Load(table);
        break;
      default: break;
    }
  }
  return true;
}

void BackKind::Render() {
  for (std::size_t i = 0; i < desc_.draw.size(); ++i) {
    const BackStep& s = desc_.draw[i];
    const int index = drawIndex_[i];
    switch (s.op) {
      case Op::Node: Draw(nodes_[index]); break;
      case Op::Family: {
        const std::vector<qelt_engine::NodeHandle>& members = families_[index];
        // Clamped to what is loaded. Before the first Init the family is empty, so last is -1 and
        // nothing is drawn; the cast comes before the subtraction because an unsigned 0 - 1 would
        // wrap.
        const int last = std::min(s.last, static_cast<int>(members.size()) - 1);
        for (int k = s.first; k <= last; ++k) Draw(members[k]);
        break;
      }
      case Op::Cloud: clouds_[index]->Render(); break;
      case Op::Surf: surfs_[index]->Render(); break;
      case Op::Wave: waves_[index]->Render(); break;
    }
  }
}

// The reference points into nodes_, which is not resized after construction, so it shows the new
// handle after another Init.
const qelt_engine::NodeHandle& BackKind::GetNode(const std::string& name) const {
  const int i = NodeIndex(name);
  return i < 0 ? kNoNode : nodes_[i];
}

const std::vector<qelt_engine::NodeHandle>& BackKind::GetFamily(const std::string& pattern) const {
  const int i = FamilyIndex(pattern);
  return i < 0 ? kNoFamily : families_[i];
}

// Clears contents but keeps the number of nodes, families and effects, since drawIndex_ and Init's
// counters rely on it. The effects are new objects, so references from GetCloud, GetSurf and
// GetWave end here.
void BackKind::ResetForTests() {
  scenario = 0;
  scenarioTable.clear();
  for (qelt_engine::NodeHandle& n : nodes_) n.reset();
  for (std::vector<qelt_engine::NodeHandle>& f : families_) f.clear();
  for (auto& c : clouds_) c = std::make_unique<_EFFECT_CLOUD>();
  for (auto& s : surfs_) s = std::make_unique<_EFFECT_SURF>();
  for (auto& w : waves_) w = std::make_unique<_EFFECT_WAVE>();
}

}  // namespace tolvarin
