/*
 * Assembles and runs the small two-button windows on a DialogWindow that the caller owns.
 * OpenQuestion marks the screen open, builds the window, starts its appearance and blocks the
 * player list; UpdateQuestion, called each frame, reverses this once the closing has ended. Build
 * can also be used alone by a window that does not belong to the list.
 */
#include "game/players/player_dialogs.h"

#include "game/city/city_map.h"
#include "game/players/player_list_window.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::player_dialogs {

DialogLook SmallLook() {
  DialogLook look;
  look.appearFx = "win_modal_app_norm";
  look.disappearFx = "win_modal_dis_norm";
  look.appearSound = "win_small_app";
  look.disappearSound = "win_small_dis";
  look.alwaysDims = true;
  return look;
}

void Build(DialogWindow* w, const char* content, const char* menu, const char* yes,
           void (*on_yes)(), const char* no, void (*on_no)()) {
  // Replaces the whole look, so a caller's own changes to it belong after Build and before Appear.
  w->look = SmallLook();
  w->LoadFrame("win_light_small_2");
  const qelt_engine::NodeHandle c = qelt_engine::NodeFactory::Instance().LoadNamedNode(content);
  if (w->frame && c) w->frame->AddChild(c, false);
  w->LoadShadow();
  w->menu = qelt_engine::GetMenu(menu);
  // Without its menu the window keeps its frame and shadow but has no buttons to bind.
  if (!w->menu) return;
  w->BindButton(yes, on_yes);
  w->BindButton(no, on_no);
  if (w->frame) w->frame->AddChild(w->menu, false);
}

void OpenQuestion(DialogWindow* w, ScreenId screen, const char* content, const char* menu,
                  const char* yes, void (*on_yes)(), const char* no, void (*on_no)()) {
  OpenScreen(screen);
  _M_MAIN.CloseSpeechWindows();
  Build(w, content, menu, yes, on_yes, no, on_no);
  w->Appear();
  _A9_PLAYERS::blocked = true;
}

void UpdateQuestion(DialogWindow* w, ScreenId screen) {
  // The list stays blocked through the whole closing animation, so a click made meanwhile cannot
  // reach it.
  if (!w->Update()) return;
  w->RestoreModal();
  _A9_PLAYERS::blocked = false;
  CloseScreen(screen);
}

}  // namespace tolvarin::player_dialogs
