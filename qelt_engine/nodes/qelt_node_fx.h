// What a scene node asks of its FX, in one place.
//
// Node code calls these at the points where it starts, moves, copies and advances its FX; they are
// the FX's own operations (qelt_engine/fx/qelt_fx.h). Make always gives an FX: a missing or bad
// description gives one that runs without end at its start point with neutral values.
#pragma once

#include <string>

#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {

// The values a node copies into its local data after each FX step.
struct NodeFxFrame {
  float x = 0.0f, y = 0.0f;
  float angle = 0.0f;  // radians
  float hscale = 1.0f, vscale = 1.0f;
  Color color;
  bool finished = false;
};

namespace NodeFx {

// FX(name, x0, y0, x1, y1): loaded by name and started at once.
FXHandle Make(const std::string& name, float x0, float y0, float x1, float y1);
// FX(const FX&): same state and drawn keys, advancing on its own from now on.
FXHandle Copy(const FX& fx);
// FX::Update(-1), then GetPosition, GetAngle, GetHScale, GetVScale, GetColor and IsFinished.
void Advance(FX& fx, NodeFxFrame* frame);
// FX::StartAt(x, y).
void StartAt(FX& fx, float x, float y);
// FX::RestartFrom(x, y, -1000, -1000, 0): a new start point, nothing restarts.
void MoveStart(FX& fx, float x, float y);

}  // namespace NodeFx
}  // namespace qelt_engine
