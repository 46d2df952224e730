/*
 * Edits one player name in a small window, with g.mode choosing between naming a new player and
 * renaming the active one. Open picks the entry to edit, builds the nodes for the mode and fills
 * the edit with a start text. OK, Enter and Cancel all end in Accept, which checks the name,
 * stores it and starts the closing animation. When Update sees the animation end, Finish either
 * goes on to the game-mode dialog or gives input back to the player list.
 */
#include "game/players/player_name_dialog.h"

#include <boost/format.hpp>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/unset.h"
#include "game/city/city_map.h"
#include "game/players/game_mode_dialog.h"
#include "game/players/player_dialogs.h"
#include "game/players/player_list_window.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A16_PLAYER {
namespace {

NameWindow g;

constexpr int kAdd = 0;
constexpr char kEnterKey = 13;

// Serves both as the start text and as the text OnCharTyped compares with, so both uses must read
// the same key.
std::string DefaultName() {
  return DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", kEngineDataFile)
      .Sub("a16_player_add")
      .Text("player_default");
}

std::string ActiveName() {
  const int active = ProfileList.active_num;
  return active >= 0 && active < kProfileEntries ? ProfileList.name[active] : std::string();
}

// What the add mode's end leads to, with or without the window.
void FinishAdd() {
  GameLog((boost::format("\n\n********** NEW PLAYER - %1% **********\n\n") % ActiveName()).str());
  _A20_DIF::Open();
}

void AddTo(const qelt_engine::NodeHandle& parent, const qelt_engine::NodeHandle& child) {
  if (parent && child) parent->AddChild(child, false);
}

}  // namespace

NameRefusal CheckName(const std::string& name, int own_index) {
  // True for "" and for "   " alike. A name like " Bob" passes and keeps its leading space.
  if (name.find_first_not_of(' ') == std::string::npos) return NameRefusal::kEmpty;
  if (IsTempProfileName(name)) return NameRefusal::kDuplicate;
  // Skipping own_index lets a rename confirm the unchanged name; otherwise the entry would be a
  // duplicate of itself.
  for (int i = 0; i < kProfileEntries; ++i)
    if (i != own_index && ProfileList.is_live[i] && ProfileList.name[i] == name)
      return NameRefusal::kDuplicate;
  return NameRefusal::kNone;
}

void Open(int mode) {
  CallLog::Scope log("_A16_PLAYER::Open", std::to_string(mode));
  OpenScreen(ScreenId::PlayerName);
  _M_MAIN.CloseSpeechWindows();
  g.firstKeyDone = false;
  g.mode = mode;
  g.look = player_dialogs::SmallLook();
  // g outlives each opening, so handles are dropped first. Rename mode loads no warning node, for
  // example, and would otherwise keep the one from an earlier add.
  g.frame.reset();
  g.content.reset();
  g.warning.reset();
  g.shadow.reset();
  g.menu.reset();
  g.edit.reset();
  std::string start_text;
  if (mode == kAdd) {
    g.editIndex = -1;
    // The condition on editIndex ends the search at the first live temporary entry.
    for (int i = 0; i < kProfileEntries && g.editIndex < 0; ++i)
      if (ProfileList.is_live[i] && IsTempProfileName(ProfileList.name[i])) g.editIndex = i;
    // Without an entry to name, the window is skipped and the new game goes on as if it had
    // closed.
    if (g.editIndex < 0) {
      GameLog("ERROR: (A16_Open) no temp profile");
      FinishAdd();
      CloseScreen(ScreenId::PlayerName);
      return;
    }
    // The temporary profile already has a file in this slot; Accept writes the slot back so that
    // the named player keeps that file.
    g.newSlot = ProfileList.slot[g.editIndex];
    start_text = DefaultName();
  } else {
    g.editIndex = ProfileList.active_num;
    start_text = ActiveName();
  }
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  g.LoadFrame("win_light_small_2");
  if (mode == kAdd) {
    g.content = factory.LoadNamedNode("a16_add_win");
    g.warning = factory.LoadNamedNode("nt_a16_add_wrong");
    AddTo(g.frame, g.content);
    AddTo(g.frame, g.warning);
    // Stays hidden until Accept meets a duplicate name.
    if (g.warning) g.warning->SetVisible(false);
  } else {
    g.content = factory.LoadNamedNode("a16_rename_win");
    AddTo(g.frame, g.content);
  }
  g.LoadShadow();
  if (mode == kAdd) {
    g.menu = qelt_engine::GetMenu("a16_player_add");
    g.BindButton("a16_add_ok", OnOk);
  } else {
    g.menu = qelt_engine::GetMenu("a16_player_rename");
    g.BindButton("a16_rename_ok", OnOk);
    g.BindButton("a16_rename_cancel", OnCancel);
  }
  if (g.menu) {
    g.edit = qelt_engine::GetChildEdit(g.menu, "a16_name");
    AddTo(g.frame, g.menu);
  }
  if (g.edit) {
    g.edit->SetEnterCallback([](qelt_engine::Gui::Edit&, const std::string&) { OnEnter(); });
    g.edit->SetCharCallback([](qelt_engine::Gui::Edit&, const std::string& text, char key) {
      return OnCharTyped(text, key);
    });
  }
  g.Appear();
  // The list below stops taking input until Finish clears this again.
  if (mode != kAdd) _A9_PLAYERS::blocked = true;
  if (g.edit) {
    g.edit->SetText(start_text);
    g.edit->SetCharFilter(kNameCharFilter);
  }
}

bool OnCharTyped(const std::string& text_before, char key) {
  // Enter leaves firstKeyDone unset, so after a refused Enter the next typed key can still replace
  // the default name.
  if (g.firstKeyDone || key == kEnterKey) return true;
  g.firstKeyDone = true;
  // With a default of "Player", typing B and then o gives "Bo", as only the first key clears the
  // text. In rename mode the old name is cleared only if it equals the default.
  if (g.edit && text_before == DefaultName()) g.edit->SetText("");
  return true;
}

void OnEnter() {
  qelt_engine::Sound::Play("menu_up", kUnset);
  Accept(false);
}

void OnOk() { Accept(false); }
void OnCancel() { Accept(true); }

void Input() {
  if (g.IsBusy()) return;
  // Add mode ignores the key because the temporary entry must get a name before the game goes on.
  if (g.mode != kAdd && KeyCancel.IsReleased()) {
    Accept(true);
    return;
  }
  // A copy: the menu's own input may close the window.
  const qelt_engine::Gui::MenuHandle held = g.menu;
  if (held) held->ProcessInput();
}

void Accept(bool cancel) {
  const std::string name = g.edit ? g.edit->GetText() : std::string();
  // Cancel skips the check, so whatever stands in the edit cannot raise a refusal.
  const NameRefusal refusal = cancel ? NameRefusal::kNone : CheckName(name, g.editIndex);
  const bool accepted = !cancel && refusal == NameRefusal::kNone;
  if (g.mode == kAdd) {
    if (accepted) {
      const int e = g.editIndex;
      ProfileList.name[e] = name;
      ProfileList.is_live[e] = true;
      ProfileList.slot[e] = g.newSlot;
      ProfileList.active_num = e;
      SaveProfile();
      ProfileList.next_uin = NextUin(ProfileList.next_uin);
      // Saved after the name and next_uin are set, so that the file holds both new values.
      SaveProfileList();
      g.closing = true;
      StartWindowFx(g.frame, g.look.disappearFx);
      StartWindowFx(g.shadow, g.look.shadowDisappearFx);
    } else if (refusal == NameRefusal::kDuplicate && g.warning) {
      g.warning->SetVisible(true);
      g.warning->StartFx("a16_wrong_app");
    }
  } else {
    // Rename closes whatever the check says, and a refused name leaves the old one in place.
    g.closing = true;
    StartWindowFx(g.frame, g.look.disappearFx);
    StartWindowFx(g.shadow, g.look.shadowDisappearFx);
    // editIndex is -1 when no entry was active at the opening.
    if (accepted && g.editIndex >= 0 && g.editIndex < kProfileEntries)
      ProfileList.name[g.editIndex] = name;
    // Puts the new name on its slot button while the list is still open below.
    _A9_PLAYERS::RefreshSlots();
  }
  qelt_engine::Sound::Play(g.look.disappearSound, kUnset);
}

void Update() {
  if (g.Update()) Finish();
}

void Render() { g.Render(); }

void Finish() {
  // Comes before FinishAdd opens the next dialog; a later restore would undo what that dialog does
  // to ModalFlag.
  g.RestoreModal();
  if (g.mode == kAdd)
    FinishAdd();
  else
    _A9_PLAYERS::blocked = false;
  CloseScreen(ScreenId::PlayerName);
}

const NameWindow& WindowForTests() { return g; }
void ResetForTests() { g = NameWindow(); }

}  // namespace tolvarin::_A16_PLAYER
