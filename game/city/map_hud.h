// The map HUD (screen 3): six panels over the city map between levels (the menu and help buttons,
// the view button, the play button, the buy strip, the gold and the shop's back button), the map
// music, the reminder arrow, the mini-game countdown, the wait before new trophies show, the idle
// switch to the view mode, two developer keys and the map's hover hints. Its rules and flags are
// the HudState of a3_map_model; this module holds the nodes and answers the model's port.
//
// Rules easy to break:
// - The HUD is not a dialog: it never touches ModalFlag and never dims the screen. The windows over
//   it hold it through `suspended`; a running reel through `reelRunning` and `buttonFilter`.
// - A panel slides by restarting its show or hide effect from where the panel stands now, so a
//   slide that is cut short turns back from its place; the instant forms stop any slide ("nofx").
// - Transitions 13, 16 and 17 close screen 3 without Close, and 24 and 44 reopen it without Open:
//   the HUD keeps its nodes and state across those visits.
// - A missing a3_map table is said once; its keys read as 0 and the HUD still opens.
// - Close clears the Scene unless the main menu is being entered (transition 14).
#pragma once

#include <memory>
#include <string>

#include "game/base/screen_entry.h"
#include "game/city/map_hud_model.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_A3_MAP {

// The HUD's flags, as the map, the reels, the view mode, the help overlay and the level see them:
// the fields of the one HudState.
extern int& panelMode;
extern bool& suspended;
extern bool& reelRunning;
extern std::string& buttonFilter;
extern bool& danger;
extern bool& buying;
extern bool& buyWithheld;

void Open();
void Close();
void Input();
void Update();
void Render();
// Parts of Open and Close.
void Build();
void ReleaseGroups();

// name: "menu", "view", "play", "buy", "gold" or "back"; other names do nothing.
void ShowPanel(const std::string& name);
void HidePanel(const std::string& name);
void ShowPanels();
void HidePanels();
void ShowPanelsInstant();
void HidePanelsInstant();
void HidePanelInstant(const std::string& name);

void SetMusic(bool d);
// The chapter's buildings all stand: the buy panel still shows on its final level for the next
// 2000 ms, then slides out.
void AllowFinalBuyPanel();
// immediate: the mini-game starts after 10 ms instead of a3_map.run_minigame_time.
void StartMinigameTimer(bool immediate);
// The play button took the pointer this frame; the guide idles only then.
bool IsInputActive();

void OnMenu();
void OnView();
void OnPlay();
void OnBack();

// The building shop (a3_shop): the variant buttons fly out of the selected slot; a bought variant
// is raised on the map; back or a click outside closes the shop.
void OpenShop();
void BuyVariant(int variant);
void CloseShop();

void UpdatePlayButton();
void UpdateReminder();
void UpdateReminderVisibility();
void RefreshGold();

// For tests.
struct HudNodes {
  qelt_engine::NodeHandle menuMain, viewMain, playMain, buyMain, goldMain, backMain;
  qelt_engine::Gui::ButtonHandle menu, help, view, play, back;
  std::shared_ptr<qelt_engine::TextNode> goldText;
  qelt_engine::NodeHandle reminderPlay, reminderSlot, reminderCopy;
};
const HudNodes& NodesForTests();
map_hud::HudState& StateForTests();
// The gold text while the HUD is open; empty otherwise.
const std::shared_ptr<qelt_engine::TextNode>& GoldTextForTests();
// Nodes dropped, the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::MapHud, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A3_MAP
