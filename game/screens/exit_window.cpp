/*
 * Puts an exit dialog together from a frame, a content node, three face nodes and a menu whose two
 * buttons call back into the caller's functions. The faces lie on the same frame and ShowFace
 * picks the one that is seen.
 */
#include "game/screens/exit_window.h"

#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {

void ExitWindow::Build(const std::string& content_name, const ExitCallbacks& callbacks) {
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  LoadFrame("win_medium");
  content = factory.LoadNamedNode(content_name);
  frame->AddChild(content, false);
  LoadShadow();

  face_normal = factory.LoadNamedNode("a10_zeus_normal");
  face_yes = factory.LoadNamedNode("a10_zeus_yes");
  face_no = factory.LoadNamedNode("a10_zeus_no");
  frame->AddChild(face_normal, false);
  frame->AddChild(face_yes, false);
  frame->AddChild(face_no, false);
  // After all three faces are loaded, since it sets each of them: the yes and no faces start
  // hidden.
  ShowFace(ExitFace::Normal);

  menu = qelt_engine::GetMenu("a10_exit");
  BindButton("a10_yes", callbacks.on_yes, callbacks.on_yes_enter, callbacks.on_yes_leave);
  BindButton("a10_no", callbacks.on_no, callbacks.on_no_enter, callbacks.on_no_leave);
  // Last, so that the buttons are drawn over the content.
  if (menu) frame->AddChild(menu, false);
}

// Sets the three faces on each call, so the one shown before needs no separate hiding; a face
// without a node is skipped.
void ExitWindow::ShowFace(ExitFace face) const {
  if (face_normal) face_normal->SetVisible(face == ExitFace::Normal);
  if (face_yes) face_yes->SetVisible(face == ExitFace::Yes);
  if (face_no) face_no->SetVisible(face == ExitFace::No);
}

}  // namespace tolvarin
