/*
 * Drives a modal window through opening and closing by polling the effect on its frame node.
 * Appear and Close raise a flag and start effects; Update, called each frame, clears the flag once
 * the frame's effect has finished. Input is dropped while either flag is up. ModalFlag stays set
 * through the whole close, until the owner calls RestoreModal after Update has returned true.
 */
#include "game/ui/dialog.h"

#include "game/base/data_reader.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/unset.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {

bool IsFxDescribed(const std::string& name) {
  return DataReader::Global(qelt_engine::Lua::State::Instance(), "FX", kEngineDataFile)
      .Quiet()
      .Sub(name)
      .Exists();
}

void StartWindowFx(const qelt_engine::NodeHandle& node, const std::string& fx_name) {
  if (!node) return;
  node->StartFx(fx_name);
  // The engine's stand-in for a missing description runs without end.
  if (!IsFxDescribed(fx_name)) node->SetFx(nullptr);
}

void DialogWindow::LoadFrame(const std::string& name) {
  frame = qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void DialogWindow::LoadShadow() {
  shadow = qelt_engine::NodeFactory::Instance().LoadNamedNode(kDialogShadowNode);
}

void DialogWindow::HoldModal() {
  // Call this once per opening: a second call before RestoreModal would save the true set here,
  // and RestoreModal would then leave the flag set.
  savedModal = ModalFlag;
  ModalFlag = true;
}

void DialogWindow::Appear() {
  StartWindowFx(frame, look.appearFx);
  appearing = true;
  closing = false;
  HoldModal();
  qelt_engine::Sound::Play(look.appearSound, kUnset);
}

void DialogWindow::Close() {
  closing = true;
  StartWindowFx(frame, look.disappearFx);
  StartWindowFx(shadow, look.shadowDisappearFx);
  qelt_engine::Sound::Play(look.disappearSound, kUnset);
}

void DialogWindow::Input(void (*on_cancel)()) {
  if (IsBusy()) return;
  if (KeyCancel.IsReleased()) {
    // A given on_cancel replaces Close, so it must call Close itself if the window is to go.
    if (on_cancel != nullptr)
      on_cancel();
    else
      Close();
    return;
  }
  // A copy: the menu's own input may close the window and let its nodes go.
  const qelt_engine::Gui::MenuHandle held = menu;
  if (held) held->ProcessInput();
}

void DialogWindow::BindButton(const std::string& name, void (*on_click)(), void (*on_cover)(),
                              void (*on_uncover)()) const {
  if (name.empty()) return;
  // The qualification is needed: inside the class the plain name finds this member, not the free
  // function.
  tolvarin::BindButton(qelt_engine::GetChildButton(menu, name), on_click, on_cover, on_uncover);
}

bool DialogWindow::Update() {
  if (!appearing && !closing) return false;
  if (!qelt_engine::IsFxFinished(frame)) return false;
  appearing = false;
  // The end of the appearing stops here; only a finished close reports true, and clearing closing
  // makes the next call return false.
  if (!closing) return false;
  closing = false;
  return true;
}

void DialogWindow::RestoreModal() const { ModalFlag = savedModal; }

void DialogWindow::Render() const {
  if ((look.alwaysDims || !savedModal) && shadow) qelt_engine::UpdateAndDrawTree(shadow);
  if (frame) qelt_engine::UpdateAndDrawTree(frame);
}

void BindButton(const qelt_engine::Gui::ButtonHandle& button, void (*on_click)(),
                void (*on_cover)(), void (*on_uncover)()) {
  if (!button) return;
  // A null callback leaves the button's present one in place.
  if (on_click != nullptr)
    button->SetClickCallback([on_click](qelt_engine::Gui::Button&) { on_click(); });
  if (on_cover != nullptr)
    button->SetCoverCallback([on_cover](qelt_engine::Gui::Element&) { on_cover(); });
  if (on_uncover != nullptr)
    button->SetUncoverCallback([on_uncover](qelt_engine::Gui::Element&) { on_uncover(); });
}

}  // namespace tolvarin
