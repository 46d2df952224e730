/*
 * Keeps a table of clouds drifting by handing each one's look to a successor in another slot. Load
 * reads the descriptions and Place gives each a slot; Render then calls Move and draws the slots
 * in use. The parallel arrays share one slot index, and an entry counts only while used_ is true
 * for it. Launch is the common step of Place and Move that makes the node and starts its FX.
 */
#include "game/backgrounds/cloud_layer.h"

#include <algorithm>

#include "game/base/geometry.h"
#include "game/base/timers.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {
namespace {

using qelt_engine::hgeVector;
using qelt_engine::ImageNode;
using qelt_engine::LuaRect;

constexpr int kImageNodeType = 1;

// The area's corners are cut to whole numbers before the draw, so clouds start and end on whole
// coordinates.
float RandomX(const LuaRect& r) {
  return static_cast<float>(RandomBelow(TruncToInt(r.x1), TruncToInt(r.x2)));
}
float RandomY(const LuaRect& r) {
  return static_cast<float>(RandomBelow(TruncToInt(r.y1), TruncToInt(r.y2)));
}

// 0: anywhere in the area; 1: level with the start; 2: straight below or above it.
hgeVector EndPoint(const LuaRect& area, int move_type, float sx, float sy) {
  switch (move_type) {
    case 0: {
      // Drawn into a local first, because C++ does not fix the order in which function arguments
      // are evaluated; x is thus always drawn before y.
      const float ex = RandomX(area);
      return hgeVector(ex, RandomY(area));
    }
    case 1: return hgeVector(RandomX(area), sy);
    case 2: return hgeVector(sx, RandomY(area));
    // Any other move type sends the cloud to the origin, wherever it started.
    default: return hgeVector(0.0f, 0.0f);
  }
}

// An image node from NODES; an unloaded one when the entry is missing or of another type.
std::shared_ptr<ImageNode> GetImageNode(const std::string& name) {
  std::shared_ptr<ImageNode> node = std::dynamic_pointer_cast<ImageNode>(
      qelt_engine::NodeFactory::Instance().LoadTypedNode(kImageNodeType, name));
  // Never null, so Launch, Place and Move can use the node without a check. The cast gives null
  // for a node of another type, which ends here too.
  return node ? node : std::make_shared<ImageNode>();
}

// A cloud's description, or false when a table it needs is not there.
bool ReadCloud(const DataReader& cloud, CloudDesc* desc) {
  if (!cloud.Exists()) return false;
  // Checked before anything is copied: Load skips such a cloud, and the remaining ones still get
  // their places.
  for (const char* key : {"rect_start_area", "rect_end_area", "rect_full_area", "pos_start"})
    if (!cloud.Sub(key).Exists()) return false;
  desc->node = cloud.Text("node");
  desc->fx = cloud.Text("fx");
  desc->startArea = cloud.Rect("rect_start_area");
  desc->endArea = cloud.Rect("rect_end_area");
  desc->fullArea = cloud.Rect("rect_full_area");
  desc->isRandomAppear = cloud.Bool("is_random_appear");
  desc->posStart = cloud.Vector("pos_start");
  desc->moveType = cloud.Int("move_type");
  return true;
}

}  // namespace

_EFFECT_CLOUD::_EFFECT_CLOUD() = default;
_EFFECT_CLOUD::~_EFFECT_CLOUD() = default;

void _EFFECT_CLOUD::Load(const DataReader& table) {
  placedCount_ = 0;
  used_.fill(false);
  if (!table.Exists()) {
    active_ = false;
    return;
  }
  dirBorder_ = table.Int("dir_border");
  limitMin_ = table.Int("limit_border_min");
  limitMax_ = table.Int("limit_border_max");
  // The layer is active from here even if the clouds table is missing; Render then finds no slot
  // in use and draws nothing.
  active_ = true;
  const DataReader clouds = table.Sub("clouds");
  if (!clouds.Exists()) return;
  // Only 30 clouds find a slot: the count is cut there.
  const int count = std::min(table.Int("num_clouds"), kSlots);
  for (int i = 1; i <= count; ++i) {
    CloudDesc desc;
    if (ReadCloud(clouds.Sub(i), &desc)) Place(std::move(desc));
  }
}

int _EFFECT_CLOUD::FirstFree() const {
  for (int i = 0; i < kSlots; ++i)
    if (!used_[i]) return i;
  return -1;
}

void _EFFECT_CLOUD::Launch(int slot, float sx, float sy) {
  const hgeVector end = EndPoint(endArea_[slot], moveType_[slot], sx, sy);
  nodes_[slot] = GetImageNode(nodeNames_[slot]);
  nodes_[slot]->StartFx(fxNames_[slot]);
  // The end point was drawn above even if there is no FX. Such a cloud is not started, and Move
  // treats it as finished.
  if (nodes_[slot]->GetFx()) nodes_[slot]->GetFx()->Start(sx, sy, end.x, end.y);
}

void _EFFECT_CLOUD::Place(CloudDesc desc) {
  const int slot = FirstFree();
  if (slot < 0) return;
  nodeNames_[slot] = std::move(desc.node);
  fxNames_[slot] = std::move(desc.fx);
  startArea_[slot] = desc.startArea;
  endArea_[slot] = desc.endArea;
  moveType_[slot] = desc.moveType;
  float sx = desc.posStart.x, sy = desc.posStart.y;
  if (desc.isRandomAppear) {
    sx = RandomX(desc.fullArea);
    sy = RandomY(desc.fullArea);
  }
  Launch(slot, sx, sy);
  // The sprite is measured now, while its texture rectangle is still whole. Move shrinks that
  // rectangle later, so these numbers are the only record of the full size.
  const qelt_engine::Sprite& sprite = nodes_[slot]->GetSprite();
  hotSpot_[slot] = HotSpot{sprite.GetHotSpotX(), sprite.GetHotSpotY()};
  texX_[slot] = sprite.GetX();
  texY_[slot] = sprite.GetY();
  texWidth_[slot] = width_[slot] = sprite.GetWidth();
  texHeight_[slot] = height_[slot] = sprite.GetHeight();
  if (nodes_[slot]->GetFx()) nodes_[slot]->GetFx()->SetPause(0.0f, 0.0f);
  // Numbered by clouds placed, not by table position, so a skipped description leaves no gap in
  // the 0 .. placedCount_ - 1 range that Render walks.
  drawOrder_[slot] = placedCount_;
  ++placedCount_;
  respawned_[slot] = false;
  used_[slot] = true;
}

// Retires finished clouds, trims those over the limit and starts successors, in one pass over the
// slots. A successor put in a higher slot than its predecessor is visited in the same pass; one in
// a lower slot waits for the next frame.
void _EFFECT_CLOUD::Move() {
  for (int j = 0; j < kSlots; ++j) {
    if (!used_[j]) continue;
    const qelt_engine::FXHandle& fx = nodes_[j]->GetFx();
    // A cloud without an animation counts as finished, so that it gives way to a successor.
    const bool finished = !fx || fx->IsFinished();
    bool spawn = finished && !respawned_[j];

    const hgeVector pos = fx ? fx->GetPosition() : nodes_[j]->GetPosition();
    const float left = pos.x - hotSpot_[j].x;
    const float top = pos.y - hotSpot_[j].y;
    const float right = left + width_[j];
    const float bottom = top + height_[j];

    float w = texWidth_[j], h = texHeight_[j];
    const float limit = static_cast<float>(limitMax_);
    // With a limit of 800, a cloud 100 wide whose left edge is at 750 reaches 850, so 50 is taken
    // off and the left half remains.
    if ((dirBorder_ == 1 || dirBorder_ == 2) && right > limit) w -= right - limit;
    if ((dirBorder_ == 3 || dirBorder_ == 4) && bottom > limit) h -= bottom - limit;
    // A cloud wholly past the limit would get a zero or negative size; if either side is 1 or
    // less, the rectangle becomes 1 by 1 instead.
    if (w > 1.0f && h > 1.0f)
      nodes_[j]->GetSprite().SetTextureRect(texX_[j], texY_[j], w, h, true);
    else
      nodes_[j]->GetSprite().SetTextureRect(texX_[j], texY_[j], 1.0f, 1.0f, true);

    // The border test stays true on the frames after a crossing, so respawned_ limits each cloud
    // to one successor.
    if (!respawned_[j]) {
      const float lmin = static_cast<float>(limitMin_);
      bool crossed = false;
      switch (dirBorder_) {
        case 1: crossed = left < lmin; break;
        case 2: crossed = right > limit; break;
        case 3: crossed = top < lmin; break;
        case 4: crossed = bottom > limit; break;
        default: break;
      }
      if (crossed) {
        respawned_[j] = true;
        spawn = true;
      }
    }

    if (spawn) {
      const int k = FirstFree();
      if (k >= 0) {
        nodeNames_[k] = nodeNames_[j];
        fxNames_[k] = fxNames_[j];
        hotSpot_[k] = hotSpot_[j];
        // Sizes are copied from the arrays rather than measured again, since the predecessor's
        // sprite may be trimmed by now.
        width_[k] = width_[j];
        height_[k] = height_[j];
        texX_[k] = texX_[j];
        texY_[k] = texY_[j];
        texWidth_[k] = texWidth_[j];
        texHeight_[k] = texHeight_[j];
        moveType_[k] = moveType_[j];
        startArea_[k] = startArea_[j];
        endArea_[k] = endArea_[j];
        drawOrder_[k] = drawOrder_[j];
        // A successor always enters from the start area, even if the first cloud was scattered
        // over the full area by is_random_appear.
        const float sx = RandomX(startArea_[k]);
        const float sy = RandomY(startArea_[k]);
        Launch(k, sx, sy);
        respawned_[k] = false;
        used_[k] = true;
      }
    }
    // Freed last: while the slot still counts as used, FirstFree cannot return it, so the
    // successor never overwrites the data it is copied from.
    if (finished) used_[j] = false;
  }
}

void _EFFECT_CLOUD::Render() {
  if (!active_) return;
  Move();
  // A predecessor and its successor share a draw-order number while both are alive; the inner loop
  // then draws the lower slot first.
  for (int o = 0; o < placedCount_; ++o)
    for (int j = 0; j < kSlots; ++j)
      if (used_[j] && drawOrder_[j] == o) qelt_engine::UpdateAndDrawTree(nodes_[j]);
}

}  // namespace tolvarin
