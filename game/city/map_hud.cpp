/*
 * Holds the nodes of the panels over the city map and turns input and profile changes into slides,
 * transitions and shop calls. Input and Update gather one frame's facts into a struct and hand it,
 * with the shared g_state, to the map_hud model, which acts on the game through ScreenPort. Open
 * resets the visit's flags, has Build load the panels at their hidden places and then slides them
 * in; Render settles the reminder before it draws. The a3_shop functions work on the same g_state,
 * so shop and HUD see each other's flags.
 */
#include "game/city/map_hud.h"

#include <array>
#include <boost/format.hpp>
#include <cstdint>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/node_pool.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/base/unset.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/map_help.h"
#include "game/city/olive_tree.h"
#include "game/city/shop.h"
#include "game/city/shop_model.h"
#include "game/city/view_mode.h"
#include "game/level/current_level.h"
#include "game/profile/player_profile.h"
#include "game/story/disasters.h"
#include "game/story/map_reel.h"
#include "game/story/save_points.h"
#include "game/trophies/trophy_tracker.h"
#include "game/ui/dialog.h"
#include "game/ui/hit_areas.h"
#include "game/ui/hover_hints.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A3_MAP {
namespace {

using map_hud::Panel;
using qelt_engine::hgeVector;
using qelt_engine::NodeHandle;

const char* const kTable = "a3_map";
// The hit areas of intersects.lua and the hints of covernode.lua.
const char* const kAreas = "a3_map";
const char* const kHints = "a3_map_info";
constexpr int kEffectsLayer = 30;

map_hud::HudState g_state;

// One panel's strings: the name callers pass to ShowPanel and HidePanel, the node to load, the two
// slide effects, and the a3_map keys of its shown and hidden places.
struct PanelInfo {
  const char* name;
  const char* node;
  const char* showFx;
  const char* hideFx;
  const char* showKey;
  const char* hideKey;
};
// In the order of Panel.
constexpr std::array<PanelInfo, 6> kPanels{{
    {"menu", "a3_menu_main", "a3_show_menu", "a3_hide_menu", "menu_show_pos", "menu_hide_pos"},
    {"view", "a3_view_main", "a3_show_view", "a3_hide_view", "view_show_pos", "view_hide_pos"},
    {"play", "a3_play_main", "a3_show_play", "a3_hide_play", "play_show_pos", "play_hide_pos"},
    {"buy", "a3_buy_main", "a3_show_buy", "a3_hide_buy", "buy_show_pos", "buy_hide_pos"},
    {"gold", "a3_gold_main", "a3_show_gold", "a3_hide_gold", "gold_show_pos", "gold_hide_pos"},
    {"back", "a3_back_main", "a3_show_back", "a3_hide_back", "back_show_pos", "back_hide_pos"},
}};
// The slides of each panel mode, in the order the panels move.
constexpr std::array<Panel, 5> kNormalPanels{
    {Panel::kMenu, Panel::kView, Panel::kPlay, Panel::kBuy, Panel::kGold}};
// The same five panels as kNormalPanels; only the last two are swapped.
constexpr std::array<Panel, 5> kNormalInstant{
    {Panel::kMenu, Panel::kView, Panel::kPlay, Panel::kGold, Panel::kBuy}};
constexpr std::array<Panel, 2> kShopPanels{{Panel::kBack, Panel::kGold}};

// Target positions, indexed by At(panel). Build fills them from the data table, so a slide or an
// instant placement has real targets only after it.
struct Places {
  std::array<hgeVector, 6> show, hide;
};

HudNodes g_nodes;
Places g_places;
qelt_engine::Color g_colorPlayActive;
qelt_engine::Color g_colorPlayInactive;
LayerNodePool g_effects;
CoverManager g_hints;

// Relies on Panel's values running from 0 in the order of kPanels; PanelByName casts an index back
// on the same footing.
std::size_t At(Panel p) { return static_cast<std::size_t>(p); }

// Returns the field itself, not a copy, so that Build can store a freshly loaded panel through it.
NodeHandle& PanelNode(Panel p) {
  switch (p) {
    case Panel::kMenu: return g_nodes.menuMain;
    case Panel::kView: return g_nodes.viewMain;
    case Panel::kPlay: return g_nodes.playMain;
    case Panel::kBuy: return g_nodes.buyMain;
    case Panel::kGold: return g_nodes.goldMain;
    case Panel::kBack: break;
  }
  return g_nodes.backMain;
}

// Leaves *out unwritten for an unknown name, so callers must test the result before they use the
// panel.
bool PanelByName(const std::string& name, Panel* out) {
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    if (name == kPanels[i].name) {
      *out = static_cast<Panel>(i);
      return true;
    }
  }
  return false;
}

void PlaySound(const char* name) { qelt_engine::Sound::Play(name, kUnset); }

NodeHandle LoadNode(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void AddTo(const NodeHandle& parent, const NodeHandle& child) {
  if (parent && child) parent->AddChild(child, false);
}

void Draw(const NodeHandle& node) {
  if (node) qelt_engine::UpdateAndDrawTree(node);
}

// The panel's effect restarted from where the panel stands now.
void Slide(Panel p, bool show) {
  const NodeHandle& node = PanelNode(p);
  if (!node) return;
  const PanelInfo& info = kPanels[At(p)];
  const hgeVector to = show ? g_places.show[At(p)] : g_places.hide[At(p)];
  // Read before the new effect starts, so that a slide in progress hands over the place it has
  // reached.
  const hgeVector from = node->GetPosition();
  node->StartFx(show ? info.showFx : info.hideFx);
  if (node->GetFx()) node->GetFx()->Start(from.x, from.y, to.x, to.y);
}

void Place(Panel p, bool show) {
  const NodeHandle& node = PanelNode(p);
  if (!node) return;
  const hgeVector to = show ? g_places.show[At(p)] : g_places.hide[At(p)];
  // The running effect is replaced before the position is set; a slide still at work would go on
  // moving the node away from it.
  node->StartFx("nofx");
  node->SetPosition(to.x, to.y, false);
}

// The buy strip slides in only in chapters 1 to 7, off the final level unless the last building
// allowed it, and never during a disaster.
bool BuyPanelAllowed() {
  return map_shop::BuyPanelAllowed(CurrentProfile.chapter, CurrentProfile.level_type,
                                   g_state.finalBuyAllowed, g_state.danger);
}

// The way in for each sliding show, single or grouped, so the buy strip's rule is asked in one
// place. A refusal leaves the strip where it stands and raises buyWithheld, which the help overlay
// reads to choose its fifth block.
void ShowOne(Panel p) {
  if (p == Panel::kBuy) {
    if (!BuyPanelAllowed()) {
      g_state.buyWithheld = true;
      return;
    }
    g_state.buyWithheld = false;
  }
  Slide(p, true);
}

DataReader Table() { return DataReader::Global(GameLua(), kTable, kGameDataFile); }

// Lua arrays count from 1, so x is item 1 and y is item 2.
hgeVector ReadPlace(const DataReader& table, const char* key) {
  const DataReader point = table.Sub(key);
  return hgeVector(point.Float(1), point.Float(2));
}

qelt_engine::Color ReadColor(const DataReader& table, const char* key) {
  // {a, r, g, b}; missing channels read as 0.
  const DataReader c = table.Sub(key);
  const auto channel = [&c](int i) { return static_cast<std::uint32_t>(c.Int(i)); };
  qelt_engine::Color color;
  // Packs the channels as 0xAARRGGBB: {255, 128, 0, 0} gives 4278190080 + 8388608 = 4286578688, or
  // 0xFF800000. The channels are made unsigned first because an alpha of 128 or more would
  // overflow a signed 32-bit product.
  color.SetFromArgb(channel(1) * 16777216u + channel(2) * 65536u + channel(3) * 256u + channel(4));
  return color;
}

qelt_engine::Gui::ButtonHandle FetchButton(const char* name, void (*on_click)()) {
  qelt_engine::Gui::ButtonHandle button = qelt_engine::GetButton(name);
  BindButton(button, on_click);
  return button;
}

void Process(const qelt_engine::Gui::ButtonHandle& button) {
  if (button) button->ProcessInput();
}

// The model's hands on the game: the model decides, and these methods carry it out on the nodes,
// the map, the sound and the shop. It keeps no state of its own but the hit area names, so one
// object serves every visit.
class ScreenPort final : public map_hud::HudPort {
 public:
  bool PointerIn(map_hud::Area area) const override {
    switch (area) {
      case map_hud::Area::kInterface: return TestMouseIntersect(group_, interface_);
      case map_hud::Area::kInterfaceNoBuy: return TestMouseIntersect(group_, interfaceNoBuy_);
      case map_hud::Area::kPlay: break;
    }
    return TestMouseIntersect(group_, play_);
  }
  void ProcessButton(map_hud::Button button) override {
    switch (button) {
      case map_hud::Button::kMenu: Process(g_nodes.menu); break;
      case map_hud::Button::kView: Process(g_nodes.view); break;
      case map_hud::Button::kHelp: Process(g_nodes.help); break;
      case map_hud::Button::kPlay: Process(g_nodes.play); break;
      case map_hud::Button::kBack: Process(g_nodes.back); break;
    }
  }
  // The qualified name is needed here and in the methods below that share a name with a free
  // function; without it the call would find the member itself and recurse.
  void StartTransition(TransitionId id) override { tolvarin::StartTransition(id); }
  void HidePanels() override { _A3_MAP::HidePanels(); }
  void HidePanel(Panel p) override { Slide(p, false); }
  void EnableMap(bool enabled) override {
    if (enabled)
      _M_MAIN.Enable();
    else
      _M_MAIN.Disable();
  }
  void StartReel(const std::string& name) override { _A30_REEL::Start(name); }
  void HintsInput() override { g_hints.Input(); }
  void OpenIdleView() override { _A31_VIEW::Open(1, true); }
  void PlayMusic(const char* name) override { qelt_engine::Sound::PlayMusic(name, kUnset, kUnset); }
  void PlayGoldSound(bool down) override {
    PlaySound(down ? "a3_gold_change_dec" : "a3_gold_change_inc");
  }
  void RefreshGold() override { _A3_MAP::RefreshGold(); }
  void UpdateReminder() override { _A3_MAP::UpdateReminder(); }
  bool SlotHovered() const override { return a3_shop::SlotHovered(); }
  void SlotInput() override { a3_shop::SlotInput(g_state, g_nodes.buyMain); }
  void ShopInput() override { a3_shop::ShopInput(g_state); }
  void ShopClosingStep() override { a3_shop::ClosingStep(g_state); }
  void PurchaseStep() override { a3_shop::PurchaseStep(g_state); }

 private:
  // Made once: the hit areas are asked every frame.
  const std::string group_ = kAreas;
  const std::string interface_ = "all_interface_info";
  const std::string interfaceNoBuy_ = "all_interface_info_nobuy";
  const std::string play_ = "button_play";
};

ScreenPort g_port;

}  // namespace

// References bound to fields of the one g_state. ResetForTests assigns a new value to that object
// instead of replacing it, so they stay valid.
int& panelMode = g_state.panelMode;
bool& suspended = g_state.suspended;
bool& reelRunning = g_state.reelRunning;
std::string& buttonFilter = g_state.buttonFilter;
bool& danger = g_state.danger;
bool& buying = g_state.buying;
bool& buyWithheld = g_state.buyWithheld;

void Open() {
  CallLog::Scope log("_A3_MAP::Open");
  OpenScreen(ScreenId::MapHud);
  CurrentProfile.is_play = true;

  map_hud::HudState& s = g_state;
  // g_state outlives Close, so what the last visit left in these flags and timers has to be
  // cleared by hand; a new per-visit field needs its line here too.
  s.suspended = false;
  s.panelMode = 0;
  s.buttonFilter.clear();
  CurrentLevel.castle = false;
  s.hoverDisabledMap = false;
  s.reelRunning = false;
  s.danger = false;

  const DataReader table = DataReader::Require(GameLua(), kTable, kGameDataFile);
  s.minigameDelay = table.Int("run_minigame_time");
  s.trophyWait = false;
  s.trophyWaitTimer = CountdownTimer();
  CurrentProfile.stat_build_contract = 0;
  s.finalBuyAllowed = false;
  s.finalBuyTimer = CountdownTimer();
  s.buyWithheld = false;
  s.minigameTimer = CountdownTimer();
  s.shopClosing = false;
  s.shopArriving = false;
  s.buying = false;

  g_effects.Reset(kEffectsLayer);
  SetMusic(_M_CRASH::IsRunning());
  // Build must come before ShowPanels: it loads the panels and sets them at their hidden places,
  // where the slides begin, and Slide passes over a panel without a node.
  Build();
  ShowPanels();
  _M_MAIN.Enable();

  // An armed reel goes first; the mini-game countdown starts here only when no reel is armed and
  // the profile names a mini-game.
  if (PendingReel.armed)
    _A30_REEL::Start(PendingReel.name);
  else if (!CurrentProfile.run_minigame.empty())
    s.minigameTimer.Start(s.minigameDelay);

  if (CurrentProfile.chapter > 0 && CurrentProfile.level_type == "level_basic" &&
      CurrentProfile.level_num == 0)
    _M_OLIVE::SetCityTree();
}

void Build() {
  // Close unloads the HUD's pictures; each visit brings them back before they are drawn.
  qelt_engine::ResourceManager::LoadGroup("3");
  // Open has already asked for the table through Require, so this reader is quiet and a missing
  // table isn't reported twice.
  const DataReader table = Table().Quiet();
  map_hud::HudState& s = g_state;
  a3_shop::SetChapterPrices();
  const DataReader steps = table.Sub("change_gold_num");
  map_hud::SetGoldSteps(s.gold, table.Int("change_gold_time"), steps.Int(1), steps.Int(2),
                        steps.Int(3));

  HudNodes& n = g_nodes;
  // Drops the last visit's nodes, the reminder copy among them, so that UpdateReminder below finds
  // no old copy to detach from the newly loaded play panel.
  n = HudNodes();
  n.reminderPlay = LoadNode("a3_reminder_play");
  n.reminderSlot = LoadNode("a3_reminder_slot");

  // All the places are read before the first load_panel call, which puts its node at the hidden
  // one.
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    g_places.show[i] = ReadPlace(table, kPanels[i].showKey);
    g_places.hide[i] = ReadPlace(table, kPanels[i].hideKey);
  }
  const auto load_panel = [](Panel p) {
    NodeHandle& node = PanelNode(p);
    node = LoadNode(kPanels[At(p)].node);
    const hgeVector at = g_places.hide[At(p)];
    node->SetPosition(at.x, at.y, false);
  };

  load_panel(Panel::kView);
  n.view = FetchButton("a3_view", OnView);
  AddTo(n.viewMain, n.view);

  load_panel(Panel::kMenu);
  n.menu = FetchButton("a3_menu", OnMenu);
  n.help = FetchButton("a3_help", _A43_HELP::Open);
  AddTo(n.menuMain, n.menu);
  AddTo(n.menuMain, n.help);

  load_panel(Panel::kGold);
  n.goldText = qelt_engine::GetTextNode("nt_a3_gold_num");
  AddTo(n.goldMain, n.goldText);

  load_panel(Panel::kPlay);
  n.play = FetchButton("a3_play", OnPlay);
  AddTo(n.playMain, n.play);
  g_colorPlayActive = ReadColor(table, "color_button_play_active");
  g_colorPlayInactive = ReadColor(table, "color_button_play_noactive");
  // Needs both colors and the play button, so it follows them; it also works out anew whether play
  // is blocked.
  UpdatePlayButton();

  load_panel(Panel::kBack);
  n.back = FetchButton("a3_back", OnBack);
  AddTo(n.backMain, n.back);

  load_panel(Panel::kBuy);
  // The shop's strip is built before RefreshGold and UpdateReminder, since both go on to the
  // shop's slots.
  a3_shop::Build(s, n.buyMain);

  g_hints.Load(kHints);
  RefreshGold();

  const hgeVector mouse = qelt_engine::Input::GetMousePos();
  s.lastMouseX = mouse.x;
  s.lastMouseY = mouse.y;
  s.idleTime = table.Int("idle_time");
  s.idleMs = 0;
  UpdateReminder();
  map_hud::HoldGold(s.gold);
}

void Close() {
  CallLog::Scope log("_A3_MAP::Close");
  ReleaseGroups();
  if (GetTransitionId() != static_cast<int>(TransitionId::MapToMenu)) qelt_engine::ClearScene();
  CloseScreen(ScreenId::MapHud);
}

void ReleaseGroups() {
  g_effects.StopAll();
  qelt_engine::ResourceManager::UnloadGroup("3");
  // Both ends are included: nine groups, 501 to 509, besides the group "3" that Build loads.
  for (int group = 501; group <= 509; ++group)
    qelt_engine::ResourceManager::UnloadGroup(std::to_string(group));
}

// Samples keys, pointer and frame time once and leaves each decision to RunInput, so the rules can
// run on a hand-filled frame without devices.
void Input() {
  map_hud::InputFrame f;
  f.transitionRunning = IsTransitionRunning();
  f.escReleased = KeyCancel.IsReleased();
  f.chapterEndKeys = DevKeyARight.Fired();
  f.gameEndKeys = DevKeySRight.Fired();
  const hgeVector mouse = qelt_engine::Input::GetMousePos();
  f.mouseX = mouse.x;
  f.mouseY = mouse.y;
  f.frameMs = qelt_engine::GetFrameDeltaMs();
  map_hud::RunInput(g_state, f, g_port);
}

void Update() {
  map_hud::UpdateFrame f;
  f.transitionRunning = IsTransitionRunning();
  f.crashRunning = _M_CRASH::IsRunning();
  f.newTrophies = _TROPHY_AGENT::GetNewQueue().count > 0;
  f.frameMs = qelt_engine::GetFrameDeltaMs();
  // The profile's gold is the real amount, while gold_draw, passed separately below, is the figure
  // RefreshGold writes on the panel.
  f.gold = CurrentProfile.gold;
  map_hud::RunUpdate(g_state, f, CurrentProfile.gold_draw, g_port);
}

void Render() {
  // Comes before the drawing so that a reminder effect started here is already stepped in this
  // frame. The order of the draws below matters too: later panels cover earlier ones, and the
  // effects, the hints and the shop come on top in that order.
  UpdateReminderVisibility();
  const HudNodes& n = g_nodes;
  for (const NodeHandle& panel :
       {n.playMain, n.goldMain, n.menuMain, n.viewMain, n.buyMain, n.backMain})
    Draw(panel);
  g_effects.Update();
  g_hints.Render();
  a3_shop::Render(g_state);
}

void ShowPanel(const std::string& name) {
  Panel p;
  if (PanelByName(name, &p)) ShowOne(p);
}

void HidePanel(const std::string& name) {
  Panel p;
  if (PanelByName(name, &p)) Slide(p, false);
}

// Mode 0 moves the five normal panels, any other mode the back button and the gold. It goes
// through ShowOne, so the buy strip may stay out while the rest slide in.
void ShowPanels() {
  CallLog::Record("_A3_MAP::ShowPanels");
  if (g_state.panelMode == 0)
    for (Panel p : kNormalPanels) ShowOne(p);
  else
    for (Panel p : kShopPanels) ShowOne(p);
  PlaySound("menu_show");
}

// Slides the buy strip without asking whether it was allowed in; a strip already at its hidden
// place has the same start and end.
void HidePanels() {
  if (g_state.panelMode == 0)
    for (Panel p : kNormalPanels) Slide(p, false);
  else
    for (Panel p : kShopPanels) Slide(p, false);
  PlaySound("menu_hide");
}

void ShowPanelsInstant() {
  if (g_state.panelMode == 0) {
    for (Panel p : kNormalInstant) Place(p, true);
    // Place doesn't ask BuyPanelAllowed, so the strip now stands on the screen whatever the
    // chapter, and the flag must say so.
    g_state.buyWithheld = false;
  } else {
    for (Panel p : kShopPanels) Place(p, true);
  }
  PlaySound("menu_show");
}

// Unlike HidePanels, this plays no sound.
void HidePanelsInstant() {
  if (g_state.panelMode == 0)
    for (Panel p : kNormalInstant) Place(p, false);
  else
    for (Panel p : kShopPanels) Place(p, false);
}

void HidePanelInstant(const std::string& name) {
  Panel p;
  if (PanelByName(name, &p)) Place(p, false);
}

void SetMusic(bool d) { map_hud::SetMusic(g_state, d, g_port); }

// Gives the permission and starts its timer but moves nothing: the strip comes in when ShowOne is
// next called for it and BuyPanelAllowed sees the flag.
void AllowFinalBuyPanel() {
  CallLog::Record("_A3_MAP::AllowFinalBuyPanel");
  g_state.finalBuyAllowed = true;
  g_state.finalBuyTimer.Start(map_hud::kFinalBuyMs);
}
void StartMinigameTimer(bool immediate) {
  CallLog::Record("_A3_MAP::StartMinigameTimer", std::string(immediate ? "true" : "false"));
  map_hud::StartMinigameTimer(g_state, immediate, !CurrentProfile.run_minigame.empty());
}

bool IsInputActive() { return g_state.playLive; }

void OnMenu() {
  HidePanels();
  StartTransition(TransitionId::MapToMenu);
}

void OnView() { _A31_VIEW::Open(1, false); }

// Leaves for the level. An open reel is closed before the transition starts, and a save point the
// map has put off until now is applied.
void OnPlay() {
  CurrentProfile.stat_build_contract = 0;
  if (IsScreenOpen(ScreenId::MapReel)) _A30_REEL::Close();
  StartTransition(TransitionId::MapToLevel);
  g_hints.HideAll();
  city_map::MapState& map = _M_MAIN.state;
  if (map.pendingSavePoint) {
    // Lowered as the save point is taken up, so that a second press of the button doesn't apply it
    // again.
    map.pendingSavePoint = false;
    ApplySavePoint(map.pendingSavePointName);
  }
}

void OnBack() { CloseShop(); }

void OpenShop() { a3_shop::OpenShop(g_state); }
void BuyVariant(int variant) { a3_shop::BuyVariant(g_state, variant); }
void CloseShop() { a3_shop::CloseShop(g_state); }

// Decides between the active and inactive look of the play button. Both flags are cleared first,
// so each call judges afresh; only a "level_extra" level can then set playBlocked.
void UpdatePlayButton() {
  map_hud::HudState& s = g_state;
  const qelt_engine::Color* color = &g_colorPlayActive;
  s.playBlocked = false;
  s.forbReelStarted = false;
  if (CurrentProfile.level_type == "level_extra") {
    // Refreshes the list of missing buildings, which the loop below reads.
    _M_MAIN.ReadBuildsDone();
    const city_map::BuildsDone& builds = _M_MAIN.state.builds;
    // Adds up the last cost of each missing building: two that cost 300 and 500 give 800, which
    // IsPlayBlocked gets along with the player's gold. The sum is 64 bits wide, so adding several
    // costs can't overflow an int.
    std::int64_t sum = 0;
    for (int i = 0; i < builds.missingCount; ++i)
      sum += _M_BUILD_LIST::GetLastCost(builds.missingBuilds[static_cast<std::size_t>(i)]);
    if (map_hud::IsPlayBlocked(CurrentProfile.level_type, CurrentProfile.gold, sum,
                               builds.missingCount)) {
      color = &g_colorPlayInactive;
      s.playBlocked = true;
    }
  }
  // The color is set in both cases, because the button may still wear the inactive one from an
  // earlier call.
  if (g_nodes.play) g_nodes.play->SetColor(color->r, color->g, color->b, color->a);
}

// Chooses where the reminder arrow points: at the first slot the player can afford, or at the play
// button when FirstAffordableSlot returns a negative number.
void UpdateReminder() {
  map_hud::HudState& s = g_state;
  HudNodes& n = g_nodes;
  // The copy on the play panel stays attached when a slot is chosen, so it is hidden first;
  // otherwise two arrows could show at once.
  if (n.reminderCopy) n.reminderCopy->SetVisible(false);
  const int slot = a3_shop::FirstAffordableSlot();
  a3_shop::PlaceReminder(slot, n.reminderSlot);
  // Marked as shown even if the arrow may not show now: UpdateReminderVisibility then sees the
  // mismatch and starts the hide effect.
  s.reminderShown = true;
  if (slot >= 0) {
    s.reminderSlot = slot;
    s.reminderOnSlot = true;
    return;
  }
  s.reminderOnSlot = false;
  // The old copy is detached before a new one is cloned, or the play panel would gather one more
  // child at each call.
  if (n.playMain && n.reminderCopy) n.playMain->RemoveChild(n.reminderCopy, false);
  n.reminderCopy = n.reminderPlay ? n.reminderPlay->CloneTree(true) : nullptr;
  AddTo(n.playMain, n.reminderCopy);
}

// Starts an effect only when the permission and reminderShown differ. If a reel runs for 100
// frames, the first starts the hide effect, the other 99 do nothing, and the first frame after it
// starts the show effect, provided nothing else forbids it.
void UpdateReminderVisibility() {
  map_hud::HudState& s = g_state;
  const bool may = !s.targetHovered && !s.reelRunning && !s.suspended && s.panelMode != 1 &&
                   !s.buying && !s.minigameTimer.IsRunning() && !s.shopClosing;
  const NodeHandle& copy =
      s.reminderOnSlot ? a3_shop::SlotReminder(s.reminderSlot) : g_nodes.reminderCopy;
  if (may && !s.reminderShown) {
    s.reminderShown = true;
    if (copy) copy->StartFx("a3_reminder_show");
  } else if (!may && s.reminderShown) {
    s.reminderShown = false;
    if (copy) copy->StartFx("a3_reminder_hide");
  }
}

// Without a gold text there is no built HUD, and the call does nothing, the shop's slots included.
// Otherwise the slots are refreshed with the text, so that what they show keeps step with the
// gold.
void RefreshGold() {
  if (!g_nodes.goldText) return;
  g_nodes.goldText->SetText((boost::format("%1%") % CurrentProfile.gold_draw).str());
  a3_shop::RefreshSlotNoGold();
  a3_shop::RefreshSlotCovers();
}

const HudNodes& NodesForTests() { return g_nodes; }
map_hud::HudState& StateForTests() { return g_state; }
const std::shared_ptr<qelt_engine::TextNode>& GoldTextForTests() { return g_nodes.goldText; }

// Assigns fresh values in place and resets the shop as well, whose own state lies outside g_state.
void ResetForTests() {
  g_state = map_hud::HudState();
  g_nodes = HudNodes();
  g_places = Places();
  g_hints = CoverManager();
  a3_shop::Reset();
}

}  // namespace tolvarin::_A3_MAP
