/*
 * Keeps a varying number of short animated nodes running, each from a random point in a start area
 * to one in an end area. Load sets names, ranges and areas, and FillSpares makes nodes and
 * animations ahead of time. Each Render calls Update, which returns finished ones to the spare
 * lists through FreeSlot and sends out new ones through Spawn. Random timers keep changing how
 * many are wanted and how readily they appear. An optional parent animation shifts the point where
 * new ones start and end.
 */
#include "game/backgrounds/surf_effect.h"

#include <algorithm>
#include <boost/format.hpp>
#include <vector>

#include "game/base/geometry.h"
#include "game/base/timers.h"
#include "game/base/unset.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_node_fx.h"

namespace tolvarin {
namespace {

using qelt_engine::hgeVector;
using qelt_engine::LuaRect;

SurfCircle ReadCircle(const DataReader& form, const char* key) {
  // The three reads below rely on Ints returning at least as many values as it is asked for.
  const std::vector<int> xyr = form.Ints(key, 3);
  SurfCircle c;
  c.x = xyr[0];
  c.y = xyr[1];
  c.r = xyr[2];
  return c;
}

// Both areas are needed: with one missing, Load never sets active_ and the effect draws nothing.
bool HasAreas(const DataReader& form) {
  return form.Exists() && form.Sub("start").Exists() && form.Sub("endd").Exists();
}

int ClampNames(int n) { return std::clamp(n, 0, _EFFECT_SURF::kMaxNames); }

// The base "wave" with 3 gives "wave_3".
std::string Numbered(const std::string& base, int i) {
  return base + (boost::format("_%1%") % i).str();
}

}  // namespace

_EFFECT_SURF::_EFFECT_SURF() = default;
_EFFECT_SURF::~_EFFECT_SURF() = default;

void _EFFECT_SURF::Load(const DataReader& table) {
  if (!table.Exists()) {
    // Nothing to spawn from: the earlier nodes go too.
    used_.fill(false);
    active_ = false;
    isParent_ = false;
    return;
  }
  // Must come before the areas and the parent are set, because BuildNames clears active_ and
  // isParent_.
  BuildNames(table.Text("node"), table.Int("num_nodes"), table.Text("fx"), table.Int("num_fx"),
             table.Int("min_surfs"), table.Int("max_surfs"), table.Int("min_surfs_time"),
             table.Int("max_surfs_time"), table.Int("min_surfs_ver"), table.Int("max_surfs_ver"),
             table.Int("min_surfs_ver_time"), table.Int("max_surfs_ver_time"),
             table.Int("num_every_time"), table.Int("common_time"));
  const DataReader rect = table.Sub("intersect_rect");
  // Rectangles take precedence: once intersect_rect exists, the circles are not tried, even if the
  // rectangle table lacks an area.
  if (rect.Exists()) {
    if (HasAreas(rect)) SetIntersectRects(rect.Rect("start"), rect.Rect("endd"));
  } else {
    const DataReader col = table.Sub("intersect_col");
    if (HasAreas(col)) {
      startCircle_ = ReadCircle(col, "start");
      enddCircle_ = ReadCircle(col, "endd");
      areaForm_ = 1;
      active_ = true;
    }
  }
  if (table.Bool("is_parent")) SetParent(table.Text("parent_name"), table.Int("parent_num"));
}

void _EFFECT_SURF::BuildNames(const std::string& node, int num_nodes, const std::string& fx,
                              int num_fx, int min_surfs, int max_surfs, int min_surfs_time,
                              int max_surfs_time, int min_surfs_ver, int max_surfs_ver,
                              int min_surfs_ver_time, int max_surfs_ver_time, int num_every_time,
                              int common_time) {
  numNodes_ = ClampNames(num_nodes);
  numFx_ = ClampNames(num_fx);
  // Names are numbered from 1 but stored from 0, so "_1" sits at index 0, which is the index Spawn
  // draws.
  for (int i = 1; i <= numNodes_; ++i) nodeNames_[i - 1] = Numbered(node, i);
  for (int i = 1; i <= numFx_; ++i) fxNames_[i - 1] = Numbered(fx, i);
  used_.fill(false);
  minSurfs_ = min_surfs;
  maxSurfs_ = max_surfs;
  minSurfsTime_ = min_surfs_time;
  maxSurfsTime_ = max_surfs_time;
  minSurfsVer_ = min_surfs_ver;
  maxSurfsVer_ = max_surfs_ver;
  minSurfsVerTime_ = min_surfs_ver_time;
  maxSurfsVerTime_ = max_surfs_ver_time;
  numEveryTime_ = num_every_time;
  commonTimeMs_ = common_time;
  // The first target, chance and periods are drawn here, so the first Update already has values to
  // work with; Update draws new ones as each period runs out.
  targetSurfs_ = RandomBelow(minSurfs_, maxSurfs_);
  surfsPeriodMs_ = RandomBelow(minSurfsTime_, maxSurfsTime_);
  chanceDivisor_ = RandomBelow(minSurfsVer_, maxSurfsVer_);
  verPeriodMs_ = RandomBelow(minSurfsVerTime_, maxSurfsVerTime_);
  commonElapsedMs_ = 0;
  surfsElapsedMs_ = 0;
  verElapsedMs_ = 0;
  // Loaded even when there is no parent, because Spawn adds this animation's position to every
  // path.
  parentFx_.LoadByName("nofx", kUnset, kUnset, kUnset, kUnset);
  active_ = false;
  isParent_ = false;
  FillSpares();
}

// Makes enough spares for every live node to share one name, so ordinary spawns need not load
// during play. Old slots and lists are emptied first, so nothing from an earlier Load is reused.
void _EFFECT_SURF::FillSpares() {
  for (int i = 0; i < kSlots; ++i) {
    nodes_[i].reset();
    fxs_[i].reset();
  }
  // The larger bound is used whichever way round they are given: 3 and 8 make room for 8, so five
  // node names mean 40 nodes made at load.
  const int room = std::clamp(std::max(minSurfs_, maxSurfs_), 0, kSlots);
  // Runs over the whole name room and not just the current names, so lists filled by an earlier,
  // longer set of names are cleared too.
  for (int n = 0; n < kNameRoom; ++n) {
    spareNodes_[n].clear();
    spareFxs_[n].clear();
    const bool named = n < numNodes_;
    const bool fx_named = n < numFx_;
    spareNodes_[n].reserve(named ? room : 0);
    spareFxs_[n].reserve(fx_named ? room : 0);
    for (int k = 0; k < room; ++k) {
      if (named)
        spareNodes_[n].push_back(qelt_engine::NodeFactory::Instance().LoadNamedNode(nodeNames_[n]));
      if (fx_named)
        spareFxs_[n].push_back(
            qelt_engine::NodeFx::Make(fxNames_[n], 0.0f, 0.0f, -1000.0f, -1000.0f));
    }
  }
}

// Puts a slot's node and animation back in the lists they belong to, found by the indices Spawn
// stored. The capacity checks mean push_back never has to grow a list; what does not fit is not
// kept as a spare.
void _EFFECT_SURF::FreeSlot(int slot) {
  used_[slot] = false;
  std::vector<qelt_engine::NodeHandle>& nodes = spareNodes_[nodeOf_[slot]];
  // A node that died with its animation stays dead: it is dropped, and a spawn loads anew.
  // The slot keeps its handle as well (copies, no allocation): a later spawn overwrites it.
  if (nodes_[slot] && nodes_[slot]->IsAlive() && nodes.size() < nodes.capacity())
    nodes.push_back(nodes_[slot]);
  std::vector<qelt_engine::FXHandle>& fxs = spareFxs_[fxOf_[slot]];
  // Returned even if its node has died, since Spawn can start the animation again with another
  // node.
  if (fxs_[slot] && fxs.size() < fxs.capacity()) fxs.push_back(fxs_[slot]);
}

void _EFFECT_SURF::SetIntersectRects(const LuaRect& start, const LuaRect& endd) {
  startRect_ = start;
  enddRect_ = endd;
  areaForm_ = 0;
  active_ = true;
}

void _EFFECT_SURF::SetParent(const std::string& name, int num) {
  parentName_ = name;
  parentNum_ = num;
  isParent_ = true;
}

int _EFFECT_SURF::FirstFree() const {
  for (int i = 0; i < kSlots; ++i)
    if (!used_[i]) return i;
  return -1;
}

// Fills a free slot with a randomly chosen node and animation, taking spares first and loading
// only when the list is empty. The caller must pass a slot that is not in use, as its handles are
// overwritten.
void _EFFECT_SURF::Spawn(int slot) {
  const int n = RandomBelow(0, numNodes_);
  qelt_engine::NodeHandle node;
  if (n >= 0 && n < kNameRoom && !spareNodes_[n].empty()) {
    node = std::move(spareNodes_[n].back());
    spareNodes_[n].pop_back();
  } else {
    node = qelt_engine::NodeFactory::Instance().LoadNamedNode(nodeNames_[n]);
  }
  const int f = RandomBelow(0, numFx_);
  qelt_engine::FXHandle fx;
  if (f >= 0 && f < kNameRoom && !spareFxs_[f].empty()) {
    fx = std::move(spareFxs_[f].back());
    spareFxs_[f].pop_back();
  } else {
    const hgeVector at = node->GetPosition();
    fx = qelt_engine::NodeFx::Make(fxNames_[f], at.x, at.y, -1000.0f, -1000.0f);
  }
  // Node and animation are chosen independently, so a reused node may still hold a different
  // animation from its last run; this replaces it.
  node->SetFx(fx);
  hgeVector p1, p2;
  if (areaForm_ == 0) {
    p1 = RandomPointInRect(startRect_.x1, startRect_.y1, startRect_.x2, startRect_.y2);
    p2 = RandomPointInRect(enddRect_.x1, enddRect_.y1, enddRect_.x2, enddRect_.y2);
  } else {
    p1 = RandomPointInCircle(startCircle_.x, startCircle_.y, startCircle_.r);
    p2 = RandomPointInCircle(enddCircle_.x, enddCircle_.y, enddCircle_.r);
  }
  // Added to both ends, so the path is shifted without changing its shape: with the parent at (20,
  // -5), a start of (100, 50) becomes (120, 45). It is read once per spawn, so later parent
  // movement affects only later spawns.
  const hgeVector offset = parentFx_.GetPosition();
  // Start draws the animation's keys afresh, so a reused one runs as a new one would.
  fx->Start(p1.x + offset.x, p1.y + offset.y, p2.x + offset.x, p2.y + offset.y);
  nodes_[slot] = std::move(node);
  fxs_[slot] = std::move(fx);
  nodeOf_[slot] = n;
  fxOf_[slot] = f;
  used_[slot] = true;
  // Counted at once, so the spawn loop in Update sees the new total and stops at the target.
  ++liveCount_;
  ++spawnCount_;
}

void _EFFECT_SURF::Update() {
  if (isParent_) {
    parentFx_.Update(-1.0f);
    if (parentFx_.IsFinished()) {
      // The draw starts at 0 and the parent names at 1, hence the added one.
      const int k = RandomBelow(0, parentNum_) + 1;
      parentFx_.LoadByName(Numbered(parentName_, k), kUnset, kUnset, kUnset, kUnset);
    }
  }

  // Counted afresh each frame, before any spawning, so a slot freed here can be filled again in
  // the same frame.
  liveCount_ = 0;
  for (int i = 0; i < kSlots; ++i) {
    if (!used_[i]) continue;
    const qelt_engine::NodeHandle& node = nodes_[i];
    // A node without an animation would never end: it counts as finished.
    const bool lives = node->GetFx() && !node->GetFx()->IsFinished() && node->IsAlive();
    if (lives)
      ++liveCount_;
    else
      FreeSlot(i);
  }

  const int dms = qelt_engine::GetFrameDeltaMs();
  // A common time of 0 or less means no limit. With 5000 and 16 ms frames, the clock goes from
  // 4992 to 5008 and spawning ends; nodes already out still finish and are drawn. The clock stops
  // once past the limit, so it cannot grow without end.
  if (commonTimeMs_ > 0) {
    if (commonTimeMs_ >= commonElapsedMs_) commonElapsedMs_ += dms;
    if (commonElapsedMs_ > commonTimeMs_) return;
  }

  if (liveCount_ < targetSurfs_ && TickChance(chanceDivisor_, 0)) {
    // One successful chance can release several at once, but not beyond the target: with 3 alive,
    // a target of 5 and numEveryTime_ of 4, two are spawned.
    for (int n = 0; n < numEveryTime_ && liveCount_ < targetSurfs_; ++n) {
      const int slot = FirstFree();
      if (slot < 0) break;
      Spawn(slot);
    }
  }

  surfsElapsedMs_ += dms;
  if (surfsElapsedMs_ > surfsPeriodMs_) {
    // A lower target removes nothing; it holds back new spawns until enough nodes have finished.
    // The period is redrawn along with it.
    targetSurfs_ = RandomBelow(minSurfs_, maxSurfs_);
    surfsPeriodMs_ = RandomBelow(minSurfsTime_, maxSurfsTime_);
    surfsElapsedMs_ = 0;
  }
  verElapsedMs_ += dms;
  if (verElapsedMs_ > verPeriodMs_) {
    // The chance has its own clock, so it changes independently of the target.
    chanceDivisor_ = RandomBelow(minSurfsVer_, maxSurfsVer_);
    verPeriodMs_ = RandomBelow(minSurfsVerTime_, maxSurfsVerTime_);
    verElapsedMs_ = 0;
  }
}

void _EFFECT_SURF::ResetForTests() {
  active_ = false;
  isParent_ = false;
  used_.fill(false);
  for (qelt_engine::NodeHandle& node : nodes_) node.reset();
  for (qelt_engine::FXHandle& fx : fxs_) fx.reset();
  for (auto& spares : spareNodes_) spares.clear();
  for (auto& spares : spareFxs_) spares.clear();
  liveCount_ = 0;
}

void _EFFECT_SURF::Render() {
  if (!active_) return;
  // Runs before drawing, so finished nodes are gone and new ones appear in this same frame.
  // Drawing follows slot order, so a node spawned into a low slot is drawn before older ones in
  // higher slots.
  Update();
  for (int i = 0; i < kSlots; ++i)
    if (used_[i]) qelt_engine::UpdateAndDrawTree(nodes_[i]);
}

}  // namespace tolvarin
