/*
 * Keeps a varying number of node effects running, each started with a random point from a start
 * area and one from an end area. Load passes the settings to BuildNames, then sets the areas and
 * the optional parent; this order matters, because BuildNames clears both the active and the
 * parent flag. Render does nothing until an area is set; then it calls Update, which recounts the
 * living nodes, spawns new ones and redraws the random limits, and draws the used slots. used_
 * decides which entries of nodes_ count.
 */
#include "game/scenery/effects/effect_surf.h"

#include <algorithm>
#include <boost/format.hpp>
#include <vector>

#include "game/shell/geometry.h"
#include "game/shell/timers.h"
#include "game/shell/unset.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {
namespace {

using qelt_engine::hgeVector;
using qelt_engine::LuaRect;

SurfCircle ReadCircle(const DataReader& form, const char* key) {
  const std::vector<int> xyr = form.Ints(key, 3);
  SurfCircle c;
  c.x = xyr[0];
  c.y = xyr[1];
  c.r = xyr[2];
  return c;
}

// Both areas are required: with only one of them Load sets no area and the effect stays inactive.
bool HasAreas(const DataReader& form) {
  return form.Exists() && form.Sub("start").Exists() && form.Sub("endd").Exists();
}

// The counts come from the data table. Clamping keeps the loops in BuildNames within kMaxNames
// names, and a negative count becomes 0.
int ClampNames(int n) { return std::clamp(n, 0, _EFFECT_SURF::kMaxNames); }

// Numbered("wave", 2) gives "wave_2".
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
    // Render now returns before Update. The handles in nodes_ are still held; a later Spawn into
    // the slot or ResetForTests releases them.
    active_ = false;
    isParent_ = false;
    return;
  }
  BuildNames(table.Text("node"), table.Int("num_nodes"), table.Text("fx"), table.Int("num_fx"),
             table.Int("min_surfs"), table.Int("max_surfs"), table.Int("min_surfs_time"),
             table.Int("max_surfs_time"), table.Int("min_surfs_ver"), table.Int("max_surfs_ver"),
             table.Int("min_surfs_ver_time"), table.Int("max_surfs_ver_time"),
             table.Int("num_every_time"), table.Int("common_time"));
  const DataReader rect = table.Sub("intersect_rect");
  if (rect.Exists()) {
    // A rectangle table with an area missing does not fall back to the circles: intersect_col is
    // read only when intersect_rect is absent.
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
  // Has to follow BuildNames, which would clear isParent_ again.
  if (table.Bool("is_parent")) SetParent(table.Text("parent_name"), table.Int("parent_num"));
}

void _EFFECT_SURF::BuildNames(const std::string& node, int num_nodes, const std::string& fx,
                              int num_fx, int min_surfs, int max_surfs, int min_surfs_time,
                              int max_surfs_time, int min_surfs_ver, int max_surfs_ver,
                              int min_surfs_ver_time, int max_surfs_ver_time, int num_every_time,
                              int common_time) {
  numNodes_ = ClampNames(num_nodes);
  numFx_ = ClampNames(num_fx);
  // Names count from 1 but are stored from 0: with num_nodes 3, "_1" to "_3" go to the indexes 0
  // to 2.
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
  // The first random limits are drawn here; Update draws them again whenever their period has run
  // out.
  targetSurfs_ = RandomBelow(minSurfs_, maxSurfs_);
  surfsPeriodMs_ = RandomBelow(minSurfsTime_, maxSurfsTime_);
  chanceDivisor_ = RandomBelow(minSurfsVer_, maxSurfsVer_);
  verPeriodMs_ = RandomBelow(minSurfsVerTime_, maxSurfsVerTime_);
  commonElapsedMs_ = 0;
  surfsElapsedMs_ = 0;
  verElapsedMs_ = 0;
  // Spawn adds the position of parentFx_ even when there is no parent, so an effect is loaded here
  // in either case.
  parentFx_.LoadByName("nofx", kUnset, kUnset, kUnset, kUnset);
  active_ = false;
  isParent_ = false;
}

void _EFFECT_SURF::SetIntersectRects(const LuaRect& start, const LuaRect& endd) {
  startRect_ = start;
  enddRect_ = endd;
  // 0 makes Spawn pick its points from the rectangles, any other value from the circles.
  areaForm_ = 0;
  active_ = true;
}

// Only notes the parent. Its effect is loaded by Update, once the one in parentFx_ reports that it
// is finished.
void _EFFECT_SURF::SetParent(const std::string& name, int num) {
  parentName_ = name;
  parentNum_ = num;
  isParent_ = true;
}

// Gives the lowest free slot, or -1 when all are in use.
int _EFFECT_SURF::FirstFree() const {
  for (int i = 0; i < kSlots; ++i)
    if (!used_[i]) return i;
  return -1;
}

// Expects a slot from FirstFree that is not -1, and an area that is already set, since areaForm_
// decides where the two points come from.
void _EFFECT_SURF::Spawn(int slot) {
  qelt_engine::NodeHandle node =
      qelt_engine::NodeFactory::Instance().LoadNamedNode(nodeNames_[RandomBelow(0, numNodes_)]);
  node->StartFx(fxNames_[RandomBelow(0, numFx_)]);
  hgeVector p1, p2;
  if (areaForm_ == 0) {
    p1 = RandomPointInRect(startRect_.x1, startRect_.y1, startRect_.x2, startRect_.y2);
    p2 = RandomPointInRect(enddRect_.x1, enddRect_.y1, enddRect_.x2, enddRect_.y2);
  } else {
    p1 = RandomPointInCircle(startCircle_.x, startCircle_.y, startCircle_.r);
    p2 = RandomPointInCircle(enddCircle_.x, enddCircle_.y, enddCircle_.r);
  }
  // Both points move by the same offset, so their distance and direction stay. With p1 (10, 20),
  // p2 (110, 20) and a parent at (5, 0), the effect starts with (15, 20) and (115, 20).
  const hgeVector offset = parentFx_.GetPosition();
  if (node->GetFx())
    node->GetFx()->Start(p1.x + offset.x, p1.y + offset.y, p2.x + offset.x, p2.y + offset.y);
  nodes_[slot] = std::move(node);  // releases what an earlier spawn left in the slot
  used_[slot] = true;
  // Update tests this count before each further spawn of the same batch.
  ++liveCount_;
}

// The parent moves first, so nodes spawned in this call start from its new position. The recount
// comes before the spawning, so slots that ended can be filled again at once.
void _EFFECT_SURF::Update() {
  if (isParent_) {
    parentFx_.Update(-1.0f);
    if (parentFx_.IsFinished()) {
      // The draw starts at 0 and the names at 1: with parentNum_ 3, draws of 0 to 2 become "_1" to
      // "_3".
      const int k = RandomBelow(0, parentNum_) + 1;
      parentFx_.LoadByName(Numbered(parentName_, k), kUnset, kUnset, kUnset, kUnset);
    }
  }

  liveCount_ = 0;
  for (int i = 0; i < kSlots; ++i) {
    if (!used_[i]) continue;
    const qelt_engine::NodeHandle& node = nodes_[i];
    // A node without an animation would never end: it counts as finished.
    const bool lives = node->GetFx() && !node->GetFx()->IsFinished() && node->IsAlive();
    if (lives)
      ++liveCount_;
    else
      used_[i] = false;
  }

  const int dms = qelt_engine::GetFrameDeltaMs();
  // A common time of 0 or less means no time limit. With 1000 and frames of 16 ms, the 63rd call
  // reaches 1008 and returns here, as do the later ones: spawning and the timers stop, while
  // living nodes are still counted and drawn. The elapsed time no longer grows after that.
  if (commonTimeMs_ > 0) {
    if (commonTimeMs_ >= commonElapsedMs_) commonElapsedMs_ += dms;
    if (commonElapsedMs_ > commonTimeMs_) return;
  }

  // One chance decides for the whole batch. With 3 alive, a target of 5 and numEveryTime_ 4, two
  // nodes are spawned, because the target ends the loop first.
  if (liveCount_ < targetSurfs_ && TickChance(chanceDivisor_, 0)) {
    for (int n = 0; n < numEveryTime_ && liveCount_ < targetSurfs_; ++n) {
      const int slot = FirstFree();
      if (slot < 0) break;
      Spawn(slot);
    }
  }

  surfsElapsedMs_ += dms;
  if (surfsElapsedMs_ > surfsPeriodMs_) {
    // A lower target ends no running node; it only holds back new ones until enough have finished.
    targetSurfs_ = RandomBelow(minSurfs_, maxSurfs_);
    surfsPeriodMs_ = RandomBelow(minSurfsTime_, maxSurfsTime_);
    surfsElapsedMs_ = 0;
  }
  // The chance has its own clock, so it changes independently of the target.
  verElapsedMs_ += dms;
  if (verElapsedMs_ > verPeriodMs_) {
    chanceDivisor_ = RandomBelow(minSurfsVer_, maxSurfsVer_);
    verPeriodMs_ = RandomBelow(minSurfsVerTime_, maxSurfsVerTime_);
    verElapsedMs_ = 0;
  }
}

// Unlike Load without a table, this also releases the node handles.
void _EFFECT_SURF::ResetForTests() {
  active_ = false;
  isParent_ = false;
  used_.fill(false);
  for (qelt_engine::NodeHandle& node : nodes_) node.reset();
  liveCount_ = 0;
}

void _EFFECT_SURF::Render() {
  if (!active_) return;
  Update();
  for (int i = 0; i < kSlots; ++i)
    if (used_[i]) qelt_engine::UpdateAndDrawTree(nodes_[i]);
}

}  // namespace tolvarin
