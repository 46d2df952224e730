/*
 * Assembles the exit window's node tree and switches between its three faces, which works only on
 * the nodes Build has loaded.
 */
#include "game/menus/exit_window.h"

#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {

void ExitWindow::Build(const std::string& content_name, const ExitCallbacks& callbacks) {
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  LoadFrame("win_medium");
  content = factory.LoadNamedNode(content_name);
  frame->AddChild(content, false);
  LoadShadow();

  faceNormal = factory.LoadNamedNode("a10_zeus_normal");
  faceYes = factory.LoadNamedNode("a10_zeus_yes");
  faceNo = factory.LoadNamedNode("a10_zeus_no");
  frame->AddChild(faceNormal, false);
  frame->AddChild(faceYes, false);
  frame->AddChild(faceNo, false);
  // Leaves one face visible before the first draw and before an enter callback can ask for
  // another.
  ShowFace(ExitFace::Normal);

  menu = qelt_engine::GetMenu("a10_exit");
  BindButton("a10_yes", callbacks.onYes, callbacks.onYesEnter, callbacks.onYesLeave);
  BindButton("a10_no", callbacks.onNo, callbacks.onNoEnter, callbacks.onNoLeave);
  // Last, so that the buttons are drawn over the content.
  if (menu) frame->AddChild(menu, false);
}

// Each node is tested on its own, so a missing face is skipped and the others still change: Yes
// sets normal false, yes true, no false.
void ExitWindow::ShowFace(ExitFace face) const {
  if (faceNormal) faceNormal->SetVisible(face == ExitFace::Normal);
  if (faceYes) faceYes->SetVisible(face == ExitFace::Yes);
  if (faceNo) faceNo->SetVisible(face == ExitFace::No);
}

}  // namespace tolvarin
