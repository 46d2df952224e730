// The life cycle that the game's modal windows share: a frame node that everything of the window
// hangs under, a shadow that dims what lies behind, an appear and a disappear animation during
// which the window takes no input, the modal flag saved on opening and put back at the end, the
// binding of its buttons and the standard input step. Every modal window derives from
// DialogWindow and writes its own Open and finish step around these pieces, in the order its own
// rules give.
//
// Rules easy to break:
// - The shadow is drawn only when the modal flag was clear at opening (or the look says always),
//   so a stack of windows dims the screen once; the finish step must put the saved value back
//   (RestoreModal), or the screen stays "modal" for good.
// - Only the frame node's effect decides when an animation has ended. A frame without an effect,
//   or one whose effect the FX table lacks, counts as finished, so a window never hangs.
// - Update answers true once, in the frame the close has ended; the window then runs its finish
//   step. Close is for the open state only: input is ignored while appearing or closing.
#pragma once

#include <string>

#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_menu.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

// The effects and sounds of a window's appearing and closing; the standard ones by default.
struct DialogLook {
  std::string appearFx = "win_cloud_app_norm";
  std::string disappearFx = "win_cloud_dis_norm";
  std::string shadowDisappearFx = "windows_shadow_disappear_normal";
  std::string appearSound = "win_normal_app";
  std::string disappearSound = "win_normal_dis";
  // The shadow even over a window that dims already.
  bool alwaysDims = false;
};

// The dimming picture laid over everything behind a window.
constexpr const char* kDialogShadowNode = "windows_shadow";

class DialogWindow {
 public:
  // Kept until the next open replaces them.
  qelt_engine::NodeHandle frame;
  qelt_engine::NodeHandle shadow;
  // The window's buttons; may be empty.
  qelt_engine::Gui::MenuHandle menu;
  DialogLook look;

  bool appearing = false;
  bool closing = false;
  // ModalFlag as it was before this window set it.
  bool savedModal = false;

  // The frame node by name (the window's content is then added to it).
  void LoadFrame(const std::string& name);
  // The shadow node "windows_shadow".
  void LoadShadow();
  // Saves ModalFlag and sets it; for a window that shows without an appear animation.
  void HoldModal();
  // Starts the appear effect on the frame, sets appearing, saves and sets ModalFlag, then plays
  // the appear sound.
  void Appear();
  // Starts the disappear effects on the frame and the shadow and plays the disappear sound.
  void Close();
  // Input does nothing while this is true.
  bool IsBusy() const { return appearing || closing; }
  // The standard input step: nothing while busy; Esc closes the window (on_cancel when given, else
  // Close); otherwise the menu takes the input. The window may be closed and its nodes let go by
  // the input it runs.
  void Input(void (*on_cancel)() = nullptr);
  // The menu's button of that name gets the callbacks given; an empty name or a missing button
  // is skipped.
  void BindButton(const std::string& name, void (*on_click)(), void (*on_cover)() = nullptr,
                  void (*on_uncover)() = nullptr) const;
  // Once per frame; true in the frame the close animation has ended.
  bool Update();
  void RestoreModal() const;
  // The shadow (when this window dims the screen), then the frame with everything under it.
  void Render() const;
};

// The callbacks given, each optional, on a button that may be empty.
void BindButton(const qelt_engine::Gui::ButtonHandle& button, void (*on_click)(),
                void (*on_cover)() = nullptr, void (*on_uncover)() = nullptr);

// Starts the named effect on a node; an effect that the FX table lacks leaves the node without
// one (the engine logs the name), so that a wait on it ends.
void StartWindowFx(const qelt_engine::NodeHandle& node, const std::string& fx_name);
// Whether the engine's FX table describes an effect of that name.
bool IsFxDescribed(const std::string& name);

}  // namespace tolvarin
