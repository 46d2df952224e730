/*
 * Draws the map's water: the river, the ripple effects over it, then the sea and one more node.
 * Init loads the nodes and hands every ripple its table from m_common; Render needs nothing
 * further and passes over a node that did not load.
 */
#include "game/citymap/m_back.h"

#include <boost/format.hpp>

#include "game/shell/game_start.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {

MapWater _M_BACK;

namespace {

const char* const kTables[MapWater::kRipples] = {
    "effects_river_vdark_1", "effects_river_vdark_1",  "effects_river_vdark_2",
    "effects_river_vdark_2", "effects_river_vlight_1", "effects_river_vlight_2"};

}  // namespace

// An effect outside the range gives an empty string and not null, so the result can always be read
// as text.
const char* MapWater::RippleTable(int effect) {
  return effect >= 0 && effect < kRipples ? kTables[effect] : "";
}

void MapWater::Init() {
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  emptyNode = factory.LoadNamedNode("empty");
  riverNode = factory.LoadNamedNode("m_back_river_main");
  seaNode = factory.LoadNamedNode("m_back_sea_main");

  // A missing m_common gets no line of its own here, because MapController::Init reports it before
  // it calls this.
  const qelt_engine::Lua::StackValue common = GameLua().GetGlobal("m_common");
  for (int i = 0; i < kRipples; ++i) {
    if (!common.IsTable()) {
      ripples[i].Load(common);  // not a table: the effect stays still
      continue;
    }
    const qelt_engine::Lua::StackValue table = common[kTables[i]];
    // Each table serves two effects at most; say it once.
    if (!table.IsTable() && (i == 0 || kTables[i - 1] != kTables[i]))
      qelt_engine::LogF(qelt_engine::LogLevel::Error, "m_back", __LINE__,
                        boost::format("table [m_common.%1%] not found in qelt_game.lua: its "
                                      "ripples stay still") %
                            kTables[i]);
    ripples[i].Load(table);
  }
}

// The order is the layering: whatever is drawn later covers what came before, so the ripples lie
// over the river and under the sea.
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
