#include "game/screens/exit_window.h"

#include "game/shell/key_bindings.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {
namespace {

void Bind(const qelt_engine::Gui::MenuHandle& menu, const std::string& name, void (*on_click)(),
          void (*on_cover)(), void (*on_uncover)()) {
  const std::shared_ptr<qelt_engine::Gui::Button> button = qelt_engine::GetChildButton(menu, name);
  if (!button) return;
  if (on_click != nullptr)
    button->SetClickCallback([on_click](qelt_engine::Gui::Button&) { on_click(); });
  if (on_cover != nullptr)
    button->SetCoverCallback([on_cover](qelt_engine::Gui::Element&) { on_cover(); });
  if (on_uncover != nullptr)
    button->SetUncoverCallback([on_uncover](qelt_engine::Gui::Element&) { on_uncover(); });
}

}  // namespace

void ExitWindow::Build(const std::string& content_name, const ExitCallbacks& callbacks) {
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  window.LoadFrame("win_medium");
  content = factory.LoadNamedNode(content_name);
  window.frame->AddChild(content, false);
  window.LoadShadow();

  face_normal = factory.LoadNamedNode("a10_zeus_normal");
  face_yes = factory.LoadNamedNode("a10_zeus_yes");
  face_no = factory.LoadNamedNode("a10_zeus_no");
  window.frame->AddChild(face_normal, false);
  window.frame->AddChild(face_yes, false);
  window.frame->AddChild(face_no, false);
  ShowFace(ExitFace::Normal);

  menu = qelt_engine::GetMenu("a10_exit");
  Bind(menu, "a10_yes", callbacks.on_yes, callbacks.on_yes_enter, callbacks.on_yes_leave);
  Bind(menu, "a10_no", callbacks.on_no, callbacks.on_no_enter, callbacks.on_no_leave);
  // Last, so that the buttons are drawn over the content.
  if (menu) window.frame->AddChild(menu, false);
}

void ExitWindow::Input() {
  if (window.IsBusy()) return;
  if (KeyCancel.IsReleased()) {
    window.Close();
    return;
  }
  if (menu) menu->ProcessInput();
}

void ExitWindow::ShowFace(ExitFace face) const {
  if (face_normal) face_normal->SetVisible(face == ExitFace::Normal);
  if (face_yes) face_yes->SetVisible(face == ExitFace::Yes);
  if (face_no) face_no->SetVisible(face == ExitFace::No);
}

}  // namespace tolvarin
