#include "game/city/water.h"

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {

MapWater _M_BACK;

namespace {

const char* const kTables[MapWater::kRipples] = {
    "effects_river_vdark_1", "effects_river_vdark_1",  "effects_river_vdark_2",
    "effects_river_vdark_2", "effects_river_vlight_1", "effects_river_vlight_2"};

}  // namespace

const char* MapWater::RippleTable(int effect) {
  return effect >= 0 && effect < kRipples ? kTables[effect] : "";
}

void MapWater::Init() {
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  emptyNode = factory.LoadNamedNode("empty");
  riverNode = factory.LoadNamedNode("m_back_river_main");
  seaNode = factory.LoadNamedNode("m_back_sea_main");

  // A missing m_common is the map's to say (MapView::Init); here it only leaves the water still.
  const DataReader common = DataReader::Global(GameLua(), "m_common", kGameDataFile);
  for (int i = 0; i < kRipples; ++i) {
    // Each table serves two effects at most; say it once. A missing table leaves them still.
    const bool say = common.Exists() && (i == 0 || kTables[i - 1] != kTables[i]);
    ripples[i].Load(say ? common.RequireSub(kTables[i]) : common.Sub(kTables[i]));
  }
}

void MapWater::Render() {
  if (riverNode) qelt_engine::UpdateAndDrawTree(riverNode);
  for (_EFFECT_SURF& ripple : ripples) ripple.Render();
  if (seaNode) qelt_engine::UpdateAndDrawTree(seaNode);
  if (emptyNode) qelt_engine::UpdateAndDrawTree(emptyNode);
}

void MapWater::ResetForTests() {
  emptyNode.reset();
  riverNode.reset();
  seaNode.reset();
  for (_EFFECT_SURF& ripple : ripples) ripple.ResetForTests();
}

}  // namespace tolvarin
