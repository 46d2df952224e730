// The city map's water, _M_BACK: the river picture, six surf effects of ripples and glints over
// it, the sea picture over them and the bare node "empty" last. It is the lowest layer of the map
// and draws itself directly, before the draw queue.
//
// Rules easy to break:
// - The ripples advance only while Render runs: while the map is closed they stand still and go on
//   from there when it opens again.
// - Effects 1 and 2 (and 3 and 4) share a table but run on their own.
// - A ripple table missing from m_common is logged once at Init and leaves its effects still.
#pragma once

#include <array>

#include "game/backgrounds/surf_effect.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

class MapWater {
 public:
  static constexpr int kRipples = 6;

  // Once, from the map's Init: the three nodes and the six effects.
  void Init();
  void Render();

  // The m_common table each effect is loaded from, in effect order.
  static const char* RippleTable(int effect);

  // Every node released and every effect inactive.
  void ResetForTests();

  qelt_engine::NodeHandle emptyNode;
  qelt_engine::NodeHandle riverNode;
  qelt_engine::NodeHandle seaNode;
  std::array<_EFFECT_SURF, kRipples> ripples;
};

extern MapWater _M_BACK;

}  // namespace tolvarin
