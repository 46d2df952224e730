/*
 * Connects the main menu's nodes, buttons and timers to a rules state kept in
 * main_menu::MainMenuState, and turns each choice into a window or a transition. Open builds the
 * nodes anew, slides the panels in, then sets the map switch and the idle clock; Input, Update and
 * Render work on the handles Build left in g_nodes. Input passes its checks in a fixed order:
 * blocked or in transition, hidden clicks, castle tip, cancel key, then hover, buttons and idling.
 * Close empties g_nodes but g_state lives on, so Open and Build must reset what should not carry
 * over.
 */
#include "game/menus/main_menu.h"

#include <array>
#include <boost/format.hpp>
#include <string>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/base/unset.h"
#include "game/city/city_map.h"
#include "game/city/view_mode.h"
#include "game/level/current_level.h"
#include "game/menus/build_info.h"
#include "game/menus/confirm_dialog.h"
#include "game/menus/exit_dialog.h"
#include "game/menus/options_window.h"
#include "game/players/player_list_window.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/guide.h"
#include "game/ui/dialog.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A2_MAINMENU {

int clickSequenceStep = 0;
bool blocked = false;

namespace {

using qelt_engine::hgeVector;
using qelt_engine::NodeHandle;

const char* const kModule = "a2_mainmenu";
const char* const kGroup = "2";
// The hit areas of intersects.lua.
const char* const kAreas = "a2_mainmenu";
constexpr int kSparkPairs = 4;

// The two resting points of a panel; a slide runs from one to the other, and hiding swaps the
// ends.
struct PanelPlace {
  hgeVector show, hide;
};

struct Places {
  PanelPlace main, player, exit, view;
};

main_menu::MainMenuState g_state;
MenuNodes g_nodes;
Places g_places;
// a2_mainmenu.idle_time as the last build read it.
int g_idleTimeRead = 0;

NodeHandle LoadNode(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void Draw(const NodeHandle& node) {
  if (node) qelt_engine::UpdateAndDrawTree(node);
}

// A missing parent or child is passed over, so one absent node leaves out its own part and the
// rest is still assembled.
void AddTo(const NodeHandle& parent, const NodeHandle& child) {
  if (parent && child) parent->AddChild(child, false);
}

// Starts the panel's effect, then runs it from one place to the other.
void Slide(const NodeHandle& panel, const char* fx, const hgeVector& from, const hgeVector& to) {
  if (!panel) return;
  panel->StartFx(fx);
  // The effect is asked for again because the panel may have none after StartFx; then no movement
  // is started.
  if (panel->GetFx()) panel->GetFx()->Start(from.x, from.y, to.x, to.y);
}

void SlidePanels(bool show) {
  const MenuNodes& n = g_nodes;
  const Places& p = g_places;
  const auto slide = [show](const NodeHandle& panel, const char* show_fx, const char* hide_fx,
                            const PanelPlace& place) {
    if (show)
      Slide(panel, show_fx, place.hide, place.show);
    else
      Slide(panel, hide_fx, place.show, place.hide);
  };
  slide(n.main, "a2_show_main", "a2_hide_main", p.main);
  slide(n.player, "a2_show_player", "a2_hide_player", p.player);
  slide(n.exit, "a2_show_exit", "a2_hide_exit", p.exit);
  slide(n.view, "a2_show_view", "a2_hide_view", p.view);
  // The logo has no places of its own: its effect is started without end points.
  if (n.logo) n.logo->StartFx(show ? "a2_show_logo" : "a2_hide_logo");
  qelt_engine::Sound::Play(show ? "menu_show" : "menu_hide", kUnset);
}

// Row 1 and index 3 give "a2_main_cascade_spark_1_3"; both numbers count from zero.
std::string SparkName(int row, int i) {
  return (boost::format("a2_main_cascade_spark_%1%_%2%") % row % i).str();
}

// The text with "%1%" replaced; a text that asks for more arguments shows them empty.
std::string FormatName(const std::string& text, const std::string& name) {
  boost::format format;
  // Must come before parse: by default Boost.Format throws on a malformed text and on an argument
  // the text has no place for, and the text comes from a data file.
  format.exceptions(boost::io::no_error_bits);
  format.parse(text);
  format % name;
  return format.str();
}

void ProcessButton(const qelt_engine::Gui::ButtonHandle& button) {
  if (button) button->ProcessInput();
}

qelt_engine::Gui::ButtonHandle FetchButton(const char* name, void (*on_click)()) {
  qelt_engine::Gui::ButtonHandle button = qelt_engine::GetButton(name);
  BindButton(button, on_click);
  return button;
}

void BuildCastleTip() {
  // g_state survives Close, so a tip flag from an earlier visit is cleared before the profile is
  // looked at.
  g_state.castleTipShown = false;
  if (CurrentProfile.mainmenu_castle_tip != 1) return;
  // Changed from 1 to 2 as soon as the tip starts, so the next Build returns above and the tip is
  // not repeated.
  CurrentProfile.mainmenu_castle_tip = 2;
  main_menu::StartCastleTip(g_state);
  _M_MAIN.Disable();
  MenuNodes& n = g_nodes;
  n.castleTipScreen = LoadNode("a2_castle_tip_screen");
  n.castleTipBlock = LoadNode("a2_castle_tip_block");
  n.castleTipText = qelt_engine::GetTextNode("nt_a2_castle_tip_text");
  AddTo(n.castleTipBlock, n.castleTipText);
  // Both nodes keep this effect until Update receives kAppear and starts the appearing ones.
  n.castleTipScreen->StartFx("noalpha");
  n.castleTipBlock->StartFx("noalpha");
}

void UpdatePlayHighlight() {
  // The order of the test matters: once the game is won the timer is no longer updated, and the
  // copy stays as it is.
  if (CurrentProfile.is_game_win || !g_state.playBlinkTimer.Update()) return;
  g_state.playBlinkTimer.Restart();
  const MenuNodes& n = g_nodes;
  if (!n.playHilightMain || !n.playHilight) return;
  // The old copy goes before the new clone comes in; otherwise another copy would pile up at every
  // blink.
  n.playHilightMain->RemoveAllChildren(false);
  n.playHilightMain->AddChild(n.playHilight->CloneTree(true), false);
}

void StartSparks() {
  for (int i = 0; i < kSparkPairs; ++i) {
    for (int row = 0; row < 2; ++row) {
      const NodeHandle& spark = g_nodes.sparks[row][i];
      if (!spark) continue;
      spark->StartFx("a2_main_cascade_spark");
      // Both rows use the pause of the same index, so the two sparks of a pair start together
      // while the pairs can follow one another.
      if (spark->GetFx()) spark->GetFx()->SetPause(static_cast<float>(g_state.sparkPause[i]), 0.0f);
    }
  }
}

}  // namespace

// Build comes before ShowPanels, which slides the nodes and uses the places that Build reads.
void Open(int origin) {
  OpenScreen(ScreenId::MainMenu);
  _M_MAIN.CloseSpeechWindows();
  clickSequenceStep = 0;
  Build();
  if (origin == static_cast<int>(ScreenId::Logo))
    _M_EDIP::OnMapEvent("welcome", false);
  else
    qelt_engine::Sound::PlayMusic("music_menu", kUnset, kUnset);
  blocked = false;
  ShowPanels();
  // Build may just have started the castle tip and disabled the map; enabling it without this test
  // would undo that.
  if (!g_state.castleTipShown) _M_MAIN.Enable();
  // Matches the map switch as set above. If the mouse is already over the menu, the next Input
  // that gets as far as the hover test disables the map and sets this flag.
  g_state.hoverDisabledMap = false;
  CurrentLevel.castle = false;
  // The mouse position and the idle clock start afresh, so time spent idle on an earlier visit
  // doesn't count towards the switch to the view mode.
  const hgeVector mouse = qelt_engine::Input::GetMousePos();
  g_state.lastMouseX = mouse.x;
  g_state.lastMouseY = mouse.y;
  g_state.idleTime = g_idleTimeRead;
  g_state.idleMs = 0;
}

void Build() {
  qelt_engine::ResourceManager::LoadGroup(kGroup);
  const DataReader table = DataReader::Require(GameLua(), "a2_mainmenu", kGameDataFile);
  // The places and the spark times must be there; past a missing table each would say it again.
  const DataReader required = table.Exists() ? table : table.Quiet();
  // Reads a point as elements 1 and 2 of a sub-table, since Lua lists count from one.
  const auto place = [&required](const char* key) {
    const DataReader point = required.RequireSub(key);
    return hgeVector(point.Float(1), point.Float(2));
  };
  Places& p = g_places;
  p.main = {place("main_show_pos"), place("main_hide_pos")};
  p.player = {place("player_show_pos"), place("player_hide_pos")};
  p.exit = {place("exit_show_pos"), place("exit_hide_pos")};
  p.view = {place("view_show_pos"), place("view_hide_pos")};

  MenuNodes& n = g_nodes;
  // Drops the handles of an earlier build first, so none of them can remain beside the new ones.
  n = MenuNodes();
  n.main = LoadNode("a2_main");
  n.player = LoadNode("a2_player");
  n.exit = LoadNode("a2_exit");
  n.view = LoadNode("a2_view");
  n.logo = LoadNode("a2_logo");

  const DataReader pause = required.RequireSub("cascade_spark_pause");
  for (std::size_t i = 0; i < g_state.sparkPause.size(); ++i)
    g_state.sparkPause[i] = pause.Int(static_cast<int>(i) + 1);
  for (int i = 0; i < kSparkPairs; ++i) {
    for (int row = 0; row < 2; ++row) {
      n.sparks[row][i] = LoadNode(SparkName(row, i));
      // The spark keeps this effect until StartSparks replaces it.
      n.sparks[row][i]->StartFx("noalpha");
    }
  }
  const DataReader spark_time = required.RequireSub("cascade_spark_time");
  g_state.sparkTimeMin = spark_time.Int(1);
  g_state.sparkTimeMax = spark_time.Int(2);
  // Set on each build, so a return to the menu begins with the same 2000 ms wait and nothing
  // elapsed.
  g_state.sparkWaitMs = 2000;
  g_state.sparkElapsedMs = 0;

  n.playerText = qelt_engine::GetTextNode("a2_nt_player");
  n.playHilight = LoadNode("a2_play_hilight");
  n.playHilightMain = LoadNode("a2_play_hilight_main");
  const NodeHandle first = n.playHilight->CloneTree(true);
  // The first copy is hidden, so no highlight shows until the blink timer fires and
  // UpdatePlayHighlight puts a visible-as-loaded clone in its place.
  first->SetVisible(false);
  n.playHilightMain->AddChild(first, false);

  // Has to stand between the two steps around it: it ends in UpdatePlayerText, which needs the
  // playerText node fetched above, and it fetches the buttons that are hung under the panels
  // below.
  BindButtons();

  // Drawn in this order: the buttons, the highlight over the play button, the sparks on top.
  for (const auto& button :
       {n.playerButton, n.optionsButton, n.treasuresButton, n.heroesButton, n.playButton})
    AddTo(n.main, button);
  AddTo(n.main, n.playHilightMain);
  for (int i = 0; i < kSparkPairs; ++i) {
    AddTo(n.main, n.sparks[0][i]);
    AddTo(n.main, n.sparks[1][i]);
  }
  AddTo(n.player, n.playerText);
  AddTo(n.player, n.changeButton);
  AddTo(n.exit, n.exitButton);
  AddTo(n.view, n.viewButton);

  // Kept outside g_state; Open copies it into idleTime after the build.
  g_idleTimeRead = table.Int("idle_time");
  // The blink interval depends on whether the profile has is_play set: "play_blink_pause_2" if so,
  // else "play_blink_pause_1".
  g_state.playBlinkTimer.Start(
      table.Int(CurrentProfile.is_play ? "play_blink_pause_2" : "play_blink_pause_1"));

  BuildCastleTip();
}

void BindButtons() {
  MenuNodes& n = g_nodes;
  n.playerButton = FetchButton("a2_player", OnPlayer);
  n.playButton = FetchButton("a2_play", OnPlay);
  n.optionsButton = FetchButton("a2_options", OnOptions);
  n.treasuresButton = FetchButton("a2_treasures", OnTreasures);
  n.heroesButton = FetchButton("a2_heroes", OnHeroes);
  n.viewButton = FetchButton("a2_view", OnView);
  n.exitButton = FetchButton("a2_exit", OnExit);
  n.changeButton = FetchButton("a2_change", OnChange);
  UpdatePlayerText();
}

// Chooses between three results: empty when the text table is missing, the name put into
// "player_change" when active_num is a valid index, and "player_create" otherwise, for example at
// -1. The range check also protects the read from the name list.
void UpdatePlayerText() {
  if (!g_nodes.playerText) return;
  const int active = ProfileList.active_num;
  std::string text;
  const DataReader texts =
      DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", kEngineDataFile)
          .Sub("a2_mainmenu");
  if (!texts.Exists())
    LogDataError(kEngineDataFile, texts.path(), "table not found: the player panel shows no text");
  else if (active >= 0 && active < kProfileEntries)
    text =
        FormatName(texts.Text("player_change"), ProfileList.name[static_cast<std::size_t>(active)]);
  else
    text = texts.Text("player_create");
  g_nodes.playerText->SetText(text);
}

void Close() {
  ReleaseGroup();
  // Every way back to the menu builds it anew.
  g_nodes = MenuNodes();
  CloseScreen(ScreenId::MainMenu);
}

void ReleaseGroup() {
  qelt_engine::ResourceManager::UnloadGroup(kGroup);
  if (GetTransitionId() != static_cast<int>(TransitionId::MenuToMap)) qelt_engine::ClearScene();
}

void Input() {
  if (blocked || IsTransitionRunning()) return;

  // Stands before the castle tip check, so the hidden sequence can be clicked while the tip shows.
  // A click that advances or completes it is used up here; with any other outcome the same frame
  // goes on to the checks below.
  if (KeyMenuClick.IsReleased()) {
    const main_menu::ClickSequenceOutcome outcome = main_menu::AdvanceClickSequence(
        clickSequenceStep, TestMouseIntersect(kAreas, "al_place_1"),
        TestMouseIntersect(kAreas, "al_place_2"), TestMouseIntersect(kAreas, "al_place_3"));
    if (outcome == main_menu::ClickSequenceOutcome::kAdvanced) return;
    if (outcome == main_menu::ClickSequenceOutcome::kCompleted) {
      _A47_BUILDINFO::Open();
      return;
    }
  }

  if (g_state.castleTipShown) {
    if (KeyClick.IsReleased()) main_menu::ClickCastleTip(g_state);
    // Returns whether or not there was a click, so the cancel key, hover, buttons and idle clock
    // all stand still under the tip.
    return;
  }

  if (KeyCancel.IsReleased()) {
    HidePanels();
    _A10_EXIT::Open();
    return;
  }

  const bool over_menu = TestMouseIntersect(kAreas, "all_interface");
  // Acts only when the mouse crosses the border of the area, not on every frame. The flag records
  // that the hover disabled the map, so leaving the area enables it only in that case.
  if (over_menu && !g_state.hoverDisabledMap) {
    _M_MAIN.Disable();
    g_state.hoverDisabledMap = true;
  } else if (!over_menu && g_state.hoverDisabledMap) {
    _M_MAIN.Enable();
    g_state.hoverDisabledMap = false;
  }

  const MenuNodes& n = g_nodes;
  for (const auto& button : {n.playerButton, n.playButton, n.optionsButton, n.treasuresButton,
                             n.heroesButton, n.exitButton, n.viewButton, n.changeButton})
    ProcessButton(button);

  const hgeVector mouse = qelt_engine::Input::GetMousePos();
  // The idle switch passes true as the second argument, where the view button's OnView passes
  // false.
  if (main_menu::UpdateIdle(g_state, mouse.x, mouse.y, qelt_engine::GetFrameDeltaMs()))
    _A31_VIEW::Open(0, true);
}

// Unlike Input, this doesn't test blocked or a running transition, so the tip, the highlight and
// the sparks go on whenever it is called.
void Update() {
  MenuNodes& n = g_nodes;
  switch (main_menu::UpdateCastleTip(g_state)) {
    case main_menu::CastleTipEvent::kAppear:
      if (n.castleTipScreen) n.castleTipScreen->StartFx("a43_app");
      if (n.castleTipBlock) n.castleTipBlock->StartFx("a43_block_app");
      break;
    case main_menu::CastleTipEvent::kDisappear:
      if (n.castleTipScreen) n.castleTipScreen->StartFx("a43_dis");
      if (n.castleTipBlock) n.castleTipBlock->StartFx("a43_block_dis");
      break;
    // Gives back the map that BuildCastleTip disabled; hoverDisabledMap is untouched, so the hover
    // test in Input takes over from here.
    case main_menu::CastleTipEvent::kHidden: _M_MAIN.Enable(); break;
    case main_menu::CastleTipEvent::kNone: break;
  }
  UpdatePlayHighlight();
  if (main_menu::UpdateSparkClock(g_state, qelt_engine::GetFrameDeltaMs())) StartSparks();
}

void Render() {
  const MenuNodes& n = g_nodes;
  Draw(n.main);
  Draw(n.player);
  Draw(n.exit);
  Draw(n.view);
  Draw(n.logo);
  // Drawn last, so the tip lies over the panels and the logo.
  if (g_state.castleTipShown) {
    Draw(n.castleTipScreen);
    Draw(n.castleTipBlock);
  }
}

void ShowPanels() { SlidePanels(true); }
void HidePanels() { SlidePanels(false); }

// Mode 1 starts its transition without sliding the panels, and a mode other than 0 or 1 does
// nothing.
void GoToMap(int mode) {
  if (mode == 0) {
    HidePanels();
    StartTransition(TransitionId::MenuToMap);
  } else if (mode == 1) {
    StartTransition(TransitionId::NewLapToMap);
  }
}

// The profile decides between three ways on; only kMap slides the panels out here.
void OnPlay() {
  switch (main_menu::ChoosePlay(CurrentProfile)) {
    case main_menu::PlayChoice::kNewLap: _A11_CONFIRM::Open(ConfirmKind::NewLap); break;
    case main_menu::PlayChoice::kFinalComics: StartTransition(TransitionId::MenuToFinal); break;
    case main_menu::PlayChoice::kMap:
      HidePanels();
      StartTransition(TransitionId::MenuToMap);
      break;
  }
}

void OnPlayer() { StartTransition(TransitionId::MenuToGallery); }
void OnTreasures() { StartTransition(TransitionId::MenuToTrophies); }
void OnHeroes() { StartTransition(TransitionId::MenuToHeroMode); }
void OnOptions() {
  _A5_OPTIONS::Open();
  HidePanels();
}
// Makes the same two calls as the cancel key in Input; the dialog itself sets blocked and disables
// the map.
void OnExit() {
  HidePanels();
  _A10_EXIT::Open();
}
void OnView() { _A31_VIEW::Open(0, false); }
void OnChange() {
  _A9_PLAYERS::Open();
  // Without an active player the list does not open, and the panels must stay.
  if (IsScreenOpen(ScreenId::Players)) HidePanels();
}

// Changes only the copies present now: the next blink replaces them with a clone of playHilight,
// which doesn't take over this setting.
void ShowPlayHighlight(bool shown) {
  const NodeHandle& main = g_nodes.playHilightMain;
  if (!main) return;
  for (int i = 0; i < main->GetChildCount(); ++i)
    if (const NodeHandle copy = main->GetChild(i)) copy->SetVisible(shown);
}

const main_menu::MainMenuState& StateForTests() { return g_state; }
const MenuNodes& NodesForTests() { return g_nodes; }
void ResetForTests() {
  g_state = main_menu::MainMenuState();
  g_nodes = MenuNodes();
  g_places = Places();
  g_idleTimeRead = 0;
  clickSequenceStep = 0;
  blocked = false;
}

}  // namespace tolvarin::_A2_MAINMENU
