/*
 * Lets the player choose, add, rename and delete entries of ProfileList, with all window state in
 * the single object g. Open saves the running profile, notes its uin and slot in g and takes over
 * ModalFlag and the main menu. Input then hands each frame to the buttons, whose callbacks change
 * active_num or open a dialog on top. OnOk and OnCancel load a profile and start the closing, and
 * Update calls Close once the animation is over. Close compares the active entry with the noted
 * uin and slot to decide whether the player has changed.
 */
#include "game/players/player_list_window.h"

#include <cstdint>
#include <string>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/base/unset.h"
#include "game/city/city_map.h"
#include "game/menus/confirm_dialog.h"
#include "game/menus/main_menu.h"
#include "game/players/delete_player_dialog.h"
#include "game/players/new_player_dialog.h"
#include "game/players/player_name_dialog.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A9_PLAYERS {
namespace {

using qelt_engine::NodeHandle;

PlayersWindow g;

qelt_engine::Color ReadColor(const DataReader& table, const char* key) {
  // {a, r, g, b}; missing channels read as 0.
  const DataReader c = table.Sub(key);
  // The mask keeps each channel within one byte, so no channel can carry into its neighbour in the
  // sum below.
  const auto channel = [&c](int i) { return static_cast<std::uint32_t>(c.Int(i) & 0xFF); };
  qelt_engine::Color color;
  // {255, 16, 32, 48} gives 0xFF102030. The factors are unsigned because 255 * 16777216 does not
  // fit a signed 32-bit int.
  color.SetFromArgb(channel(1) * 16777216u + channel(2) * 65536u + channel(3) * 256u + channel(4));
  return color;
}

void AddTo(const NodeHandle& parent, const NodeHandle& child) {
  if (parent && child) parent->AddChild(child, false);
}

// An index without a slot button, such as -1 when no entry is active, moves the light far off to
// -5000, -5000 instead of hiding it.
void PutLightOn(int index) {
  if (!g.light) return;
  if (index < 0 || index >= kProfileEntries || !g.slots[index]) {
    g.light->SetPosition(-5000.0f, -5000.0f, true);
    return;
  }
  const auto at = g.slots[index]->GetPosition();
  g.light->SetPosition(at.x, at.y, true);
}

// Button callbacks take no argument, so each slot gets its own function with the index built in.
template <int I>
void OnSlotN() {
  OnSlot(I);
}
constexpr void (*kSlotCallbacks[kProfileEntries])() = {OnSlotN<0>, OnSlotN<1>, OnSlotN<2>,
                                                       OnSlotN<3>, OnSlotN<4>, OnSlotN<5>};

// A copy: a click may open a dialog or close the window while the button runs.
void Process(const qelt_engine::Gui::ButtonHandle& button) {
  const qelt_engine::Gui::ButtonHandle held = button;
  if (held) held->ProcessInput();
}

// A profile that does not load must not keep the previous player's values.
void ReloadActive() {
  ResetProfile(true);
  LoadProfile();
}

}  // namespace

bool blocked = false;

void Open() {
  CallLog::Scope log("_A9_PLAYERS::Open");
  // active_num indexes ProfileList.slot further down, so -1 must not get past this point.
  if (ProfileList.active_num < 0) return;
  OpenScreen(ScreenId::Players);
  _M_MAIN.CloseSpeechWindows();
  const DataReader map = DataReader::Global(GameLua(), "a3_map", kGameDataFile);
  // Both colours must be read before UpdateAddButton, which paints the Add button with one of
  // them.
  g.addColorInactive = ReadColor(map, "color_button_play_noactive");
  g.addColorActive = ReadColor(map, "color_button_play_active");
  Build();
  UpdateAddButton();
  // Cancel loads the profile back from its file, so progress not written here would be lost even
  // when the player changes nothing.
  SaveProfile();
  g.openUin = CurrentProfile.uin;
  // Taken before ModalFlag is set below; later it would only record the window's own true.
  g.savedModal = ModalFlag;
  g.openSlot = ProfileList.slot[ProfileList.active_num];
  g.appearing = true;
  g.closing = false;
  blocked = false;
  ModalFlag = true;
  _A2_MAINMENU::blocked = true;
  qelt_engine::Sound::Play(g.look.appearSound, kUnset);
  _M_MAIN.Disable();
}

void Build() {
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  g.LoadFrame("win_huge_2");
  g.content = factory.LoadNamedNode("a9_win");
  AddTo(g.frame, g.content);
  g.LoadShadow();
  // The three arrays match by position: "a9_rename" at 3 goes with g.rename and OnRename. A new
  // button needs an entry in each and a higher loop limit.
  const char* const names[] = {"a9_ok", "a9_cancel", "a9_add", "a9_rename", "a9_delete"};
  qelt_engine::Gui::ButtonHandle* const buttons[] = {&g.ok, &g.cancel, &g.add, &g.rename,
                                                     &g.remove};
  void (*const callbacks[])() = {OnOk, OnCancel, OnAdd, OnRename, OnDelete};
  for (int i = 0; i < 5; ++i) {
    *buttons[i] = qelt_engine::GetButton(names[i]);
    AddTo(g.frame, *buttons[i]);
    BindButton(*buttons[i], callbacks[i]);
  }
  for (int i = 0; i < kProfileEntries; ++i) {
    // Layout names count from 1, so entry 0 is "a9_slot_1".
    g.slots[i] = qelt_engine::GetButton("a9_slot_" + std::to_string(i + 1));
    AddTo(g.frame, g.slots[i]);
    BindButton(g.slots[i], kSlotCallbacks[i]);
  }
  g.light = factory.LoadNamedNode("a9_light");
  // Must follow the creation of the slots and the light, since the light takes its position from a
  // slot button.
  RefreshSlots();
  AddTo(g.frame, g.light);
  StartWindowFx(g.frame, g.look.appearFx);
}

void RefreshSlots() {
  PutLightOn(ProfileList.active_num);
  for (int i = 0; i < kProfileEntries; ++i)
    if (g.slots[i]) g.slots[i]->SetText(ProfileList.is_live[i] ? ProfileList.name[i] : "");
}

void UpdateAddButton() {
  int live = 0;
  for (const bool l : ProfileList.is_live) live += l ? 1 : 0;
  // With six live entries this is false, and Input then passes nothing to the Add button.
  g.addEnabled = live < kProfileEntries;
  const qelt_engine::Color& c = g.addEnabled ? g.addColorActive : g.addColorInactive;
  if (g.add) g.add->SetColor(c.r, c.g, c.b, c.a);
}

void OnSlot(int index) {
  if (index < 0 || index >= kProfileEntries) return;
  // CurrentProfile still holds the earlier player until OnOk or OnCancel reloads it; Rename and
  // Delete already act on the new entry.
  ProfileList.active_num = index;
  PutLightOn(index);
}

void Input() {
  if (blocked || g.IsBusy()) return;
  // Handled before the buttons and left at once, so that one frame cannot both cancel and click.
  if (KeyCancel.IsReleased()) {
    OnCancel();
    return;
  }
  Process(g.ok);
  Process(g.cancel);
  if (g.addEnabled) Process(g.add);
  Process(g.rename);
  Process(g.remove);
  // Empty slots get no input, so a click cannot make an unused entry active.
  for (int i = 0; i < kProfileEntries; ++i)
    if (ProfileList.is_live[i] && i != ProfileList.active_num) Process(g.slots[i]);
}

void Update() {
  if (g.Update()) Close();
}

void Render() { g.Render(); }

void OnAdd() {
  for (const bool live : ProfileList.is_live)
    if (!live) {
      _A48_PLAYER_NEW::Open();
      return;
    }
}

void OnRename() {
  if (ProfileList.active_num >= 0) _A16_PLAYER::Open(1);
}

void OnDelete() {
  const int active = ProfileList.active_num;
  if (active < 0) return;
  // The player from the opening gets a confirmation of its own. If that player had slot 2 and now
  // stands at entry 0, the slot still matches although the index has changed.
  if (ProfileList.slot[active] != g.openSlot)
    _A17_PLAYER_DELETE::Open();
  else
    _A11_CONFIRM::Open(ConfirmKind::PlayerActiveDelete);
}

void OnOk() {
  if (ProfileList.active_num >= 0) ReloadActive();
  BeginClose();
}

// With no active entry left there is no profile to load, so the window just closes.
void OnCancel() {
  if (ProfileList.active_num < 0) {
    BeginClose();
    return;
  }
  if (g.openSlot >= 0) {
    // Opened on entry 2 with slot 4, the player stands at entry 1 after entry 0 is deleted, and
    // the search finds it there. If that player was deleted itself, nothing matches and the entry
    // now active is loaded.
    for (int i = 0; i < kProfileEntries; ++i)
      if (ProfileList.is_live[i] && ProfileList.slot[i] == g.openSlot) {
        ProfileList.active_num = i;
        break;
      }
  }
  ReloadActive();
  BeginClose();
}

void BeginClose() { g.Close(); }

void Close() {
  CallLog::Scope log("_A9_PLAYERS::Close");
  g.RestoreModal();
  _A2_MAINMENU::blocked = false;
  _M_MAIN.Enable();
  _A2_MAINMENU::UpdatePlayerText();
  // Renames made in the name dialog reach the disk here, as that dialog changes only the list in
  // memory.
  SaveProfileList();
  const int active = ProfileList.active_num;
  // Uins repeat after 10000 and a failed load keeps the old one: the slot tells a change as well.
  const bool other =
      active >= 0 && (ProfileList.slot[active] != g.openSlot || CurrentProfile.uin != g.openUin);
  // An entry that still bears the temporary name starts no transition, even when its slot differs
  // from openSlot.
  if (other && !IsTempProfileName(ProfileList.name[active]))
    StartTransition(TransitionId::ChangePlayer);
  if (IsScreenOpen(ScreenId::MainMenu)) _A2_MAINMENU::ShowPanels();
  _A2_MAINMENU::ShowPlayHighlight(!CurrentProfile.is_play);
  CloseScreen(ScreenId::Players);
}

const PlayersWindow& WindowForTests() { return g; }

void ResetForTests() {
  g = PlayersWindow();
  blocked = false;
}

}  // namespace tolvarin::_A9_PLAYERS
