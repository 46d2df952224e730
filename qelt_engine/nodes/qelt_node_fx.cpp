/*
 * Forwards a node's requests to its FX, one operation per call, except that Advance also copies
 * the resulting values into a frame.
 */
#include "qelt_engine/nodes/qelt_node_fx.h"

#include <memory>

#include "qelt_engine/fx/qelt_fx.h"

namespace qelt_engine::NodeFx {

FXHandle Make(const std::string& name, float x0, float y0, float x1, float y1) {
  return std::make_shared<FX>(name, x0, y0, x1, y1);
}

FXHandle Copy(const FX& fx) { return std::make_shared<FX>(fx); }

void Advance(FX& fx, NodeFxFrame* frame) {
  // The step comes first, so the frame, finished included, describes the FX after it.
  fx.Update(-1.0f);
  const hgeVector p = fx.GetPosition();
  frame->x = p.x;
  frame->y = p.y;
  frame->angle = fx.GetAngle();
  frame->hscale = fx.GetHScale();
  frame->vscale = fx.GetVScale();
  frame->color = fx.GetColor();
  frame->finished = fx.IsFinished();
}

void StartAt(FX& fx, float x, float y) { fx.StartAt(x, y); }

void MoveStart(FX& fx, float x, float y) { fx.RestartFrom(x, y, -1000.0f, -1000.0f, 0); }

}  // namespace qelt_engine::NodeFx
