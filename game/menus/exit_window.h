// What the two exit dialogs (windows 10 and 22) share: the frame "win_medium" with the window's
// content, the three faces of Zeus that follow the mouse over the answers, the yes/no menu
// "a10_exit" and the standard input step (Esc closes). Each window holds its own ExitWindow and
// binds its own callbacks.
#pragma once

#include <string>

#include "game/ui/dialog.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

struct ExitCallbacks {
  void (*onYes)() = nullptr;
  void (*onNo)() = nullptr;
  void (*onYesEnter)() = nullptr;
  void (*onYesLeave)() = nullptr;
  void (*onNoEnter)() = nullptr;
  void (*onNoLeave)() = nullptr;
};

enum class ExitFace { Normal, Yes, No };

struct ExitWindow : DialogWindow {
  qelt_engine::NodeHandle content;
  qelt_engine::NodeHandle faceNormal, faceYes, faceNo;

  // The frame with the content node, the shadow, the faces (the normal one showing) and the menu
  // with the callbacks bound, in this order; everything but the shadow hangs under the frame.
  void Build(const std::string& content_name, const ExitCallbacks& callbacks);
  // Shows one face and hides the two others.
  void ShowFace(ExitFace face) const;
  void Reset() { *this = ExitWindow(); }
};

}  // namespace tolvarin
