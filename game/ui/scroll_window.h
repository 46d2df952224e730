// The scroll-shaped windows (the credits, the build information): the dialog pattern with the
// scroll's own effects and sounds, a logo on the scroll that comes and goes with it, and an appear
// in two stages ("win_scrool_app_norm", then "win_scrool_app2_norm").
//
// Rule easy to break: input waits for the end of the second stage; a frame without an effect has
// finished each stage at once, so the window always reaches its open and its closed state.
#pragma once

#include "game/ui/dialog.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

struct ScrollWindow : DialogWindow {
  qelt_engine::NodeHandle logo;
  int appearStage = 0;

  ScrollWindow();
  // The logo "a12_win_logo", added to the frame, coming in with "a35_logo_app".
  void LoadLogo();
  // The first stage of the appear; the window's effect and sound, the modal flag held.
  void Appear();
  // The disappear effects and sound, and the logo going with "a35_logo_dis".
  void Close();
  // Once per frame: the appear's stages; true in the frame the close animation has ended.
  bool Update();
};

}  // namespace tolvarin
