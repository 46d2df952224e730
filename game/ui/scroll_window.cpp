/*
 * Runs the window's effects as a small state machine: Appear resets the stage, and Update waits
 * for the frame's effect to finish before it starts the second stage or ends the appear. A close
 * is tested first, so it goes ahead of an unfinished appear.
 */
#include "game/ui/scroll_window.h"

#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {

ScrollWindow::ScrollWindow() {
  look.appearFx = "win_scrool_app_norm";
  look.disappearFx = "win_scrool_dis_norm";
  look.appearSound = "win_scrool_app";
  look.disappearSound = "win_scrool_dis";
}

void ScrollWindow::LoadLogo() {
  logo = qelt_engine::NodeFactory::Instance().LoadNamedNode("a12_win_logo");
  if (frame) frame->AddChild(logo, false);
  StartWindowFx(logo, "a35_logo_app");
}

void ScrollWindow::Appear() {
  // Update leaves the stage at 1, so without this reset a reopened window would skip its second
  // effect.
  appearStage = 0;
  DialogWindow::Appear();
}

void ScrollWindow::Close() {
  DialogWindow::Close();
  StartWindowFx(logo, "a35_logo_dis");
}

bool ScrollWindow::Update() {
  if (closing) {
    if (!qelt_engine::IsFxFinished(frame)) return false;
    closing = false;
    return true;
  }
  if (!appearing || !qelt_engine::IsFxFinished(frame)) return false;
  if (appearStage == 0) {
    appearStage = 1;
    StartWindowFx(frame, "win_scrool_app2_norm");
  } else {
    appearing = false;
  }
  return false;
}

}  // namespace tolvarin
