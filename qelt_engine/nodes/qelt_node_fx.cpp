// Stand-in until the FX module exists: nodes carry no FX.
#include "qelt_engine/nodes/qelt_node_fx.h"

namespace qelt_engine::NodeFx {

FXHandle Make(const std::string&, float, float, float, float) { return FXHandle(); }
FXHandle Copy(const FX&) { return FXHandle(); }
void Advance(FX&, NodeFxFrame*) {}
void StartAt(FX&, float, float) {}
void MoveStart(FX&, float, float) {}

}  // namespace qelt_engine::NodeFx
