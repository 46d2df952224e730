/*
 * Changes screens one transition at a time, hidden behind an animation. StartTransition takes an
 * id and loads the covering node; UpdateTransition, called by GameFrame, waits for it to finish,
 * loads the revealing node, switches the screens in RunSwitch and then waits for the second node.
 * RenderTransition draws whichever node is current. The shared state is g, where closing gives way
 * to revealing and both are false at rest. DispatchInput gives the screens no input while closing
 * is set.
 */
#include "game/base/transition_request.h"

#include <boost/format.hpp>
#include <string>

#include "game/base/call_log.h"
#include "game/base/game_log.h"
#include "game/base/screen_flags.h"
#include "game/base/unset.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/city/view_mode.h"
#include "game/heroes/castle.h"
#include "game/heroes/hero_gallery.h"
#include "game/heroes/hero_mode.h"
#include "game/heroes/hero_opened.h"
#include "game/heroes/hero_win.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/level/level_screen.h"
#include "game/level/windows/abort_level.h"
#include "game/level/windows/level_failed.h"
#include "game/level/windows/pause_menu.h"
#include "game/level/windows/results.h"
#include "game/menus/comics.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/minigames/crash_puzzle.h"
#include "game/minigames/hidden_object.h"
#include "game/players/new_player_dialog.h"
#include "game/players/player_list_window.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "game/trophies/trophies_screen.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {
namespace {

using qelt_engine::NodeHandle;
using T = TransitionId;

const char* const kModule = "transitions";
// Ids run from 0 to 51, one entry of kKinds for each. A new id needs its entry at its own number,
// or it takes the look of another.
constexpr int kTransitionCount = 52;
// The sound calls' default fade.

enum class Kind { StartUp, Quit, Cloud, CloudLoading, MenuMap, Fade };

// The look of each id, by its number.
constexpr Kind kKinds[kTransitionCount] = {
    Kind::StartUp, Kind::StartUp,      Kind::Cloud,        Kind::CloudLoading,  // 0-3
    Kind::Cloud,   Kind::CloudLoading, Kind::Quit,         Kind::CloudLoading,  // 4-7
    Kind::MenuMap, Kind::Cloud,        Kind::Cloud,        Kind::Cloud,         // 8-11
    Kind::Cloud,   Kind::CloudLoading, Kind::MenuMap,      Kind::Cloud,         // 12-15
    Kind::Cloud,   Kind::Cloud,        Kind::CloudLoading, Kind::Cloud,         // 16-19
    Kind::Cloud,   Kind::Cloud,        Kind::Cloud,        Kind::Cloud,         // 20-23
    Kind::Cloud,   Kind::Cloud,        Kind::Cloud,        Kind::Cloud,         // 24-27
    Kind::Cloud,   Kind::Cloud,        Kind::Cloud,        Kind::CloudLoading,  // 28-31
    Kind::Cloud,   Kind::Cloud,        Kind::CloudLoading, Kind::CloudLoading,  // 32-35
    Kind::Cloud,   Kind::Cloud,        Kind::Cloud,        Kind::Cloud,         // 36-39
    Kind::Cloud,   Kind::CloudLoading, Kind::Cloud,        Kind::Cloud,         // 40-43
    Kind::Cloud,   Kind::Cloud,        Kind::Cloud,        Kind::Cloud,         // 44-47
    Kind::Fade,    Kind::Fade,         Kind::Cloud,        Kind::Cloud,         // 48-51
};

// At most one of the two flags is true between calls. The id and the node keep their last values
// after a transition ends, so readers check the flags first.
struct TransitionState {
  bool closing = false;
  bool revealing = false;
  int id = 0;
  NodeHandle node;
};
TransitionState g;

// An id outside the table gets the plain cloud look.
Kind KindOf(int id) { return id >= 0 && id < kTransitionCount ? kKinds[id] : Kind::Cloud; }
bool IsCloud(Kind kind) { return kind == Kind::Cloud || kind == Kind::CloudLoading; }

// The start-up kind has no covering half, and StartTransition does not ask for its name.
const char* CoveringNode(Kind kind) {
  switch (kind) {
    case Kind::Cloud: return "trans_cloud_start_3";
    case Kind::CloudLoading: return "trans_cloud_start_3_loading";
    case Kind::MenuMap: return "trans_menumap_start";
    case Kind::Fade: return "trans_fadeout";
    case Kind::Quit: return "trans_fadein";
    case Kind::StartUp: break;
  }
  return "";
}

// Fade and start-up share their node names with the covering side: trans_fadeout covers for Fade
// and reveals for StartUp, and trans_fadein reveals for Fade and covers for Quit. Quit has no name
// here because it keeps its covering node.
const char* RevealingNode(Kind kind) {
  switch (kind) {
    case Kind::Cloud: return "trans_cloud_end_3";
    case Kind::CloudLoading: return "trans_cloud_end_3_loading";
    case Kind::MenuMap: return "trans_menumap_end";
    case Kind::Fade: return "trans_fadein";
    case Kind::StartUp: return "trans_fadeout";
    case Kind::Quit: break;
  }
  return "";
}

// An FX with no way to stop never finishes: a missing or malformed FX entry loads as one, and so
// does a descriptor without a stop flag it can meet, or one that restarts without end.
bool CanEnd(const qelt_engine::FX& fx) {
  // A negative count stands for restarts without end, so no stop flag can help.
  if (fx.GetRestarts() < 0) return false;
  const int flags = fx.GetStopFlags();
  // The lifetime flag is enough by itself; the motion flag counts only when there is a motion to
  // end. With the motion flag alone and no motion, the result is false and NodeFinished lets the
  // transition go on.
  return (flags & qelt_engine::kFxStopAtLifetime) != 0 ||
         ((flags & qelt_engine::kFxStopAtMotionEnd) != 0 && fx.GetMotion() != nullptr);
}

// Whatever cannot end counts as finished. Otherwise a node with a bad effect would leave closing
// set, and the screens would get no more input.
bool NodeFinished(const NodeHandle& node) {
  if (!node) return true;
  const qelt_engine::FXHandle& fx = node->GetFx();
  return !fx || fx->IsFinished() || !CanEnd(*fx);
}

NodeHandle LoadTransitionNode(const char* name) {
  NodeHandle node = qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
  const qelt_engine::FXHandle& fx = node->GetFx();
  // Warns once at loading, not in each frame that NodeFinished is asked. The node is returned all
  // the same, so it may still be drawn.
  if (!fx || !CanEnd(*fx))
    qelt_engine::LogF(qelt_engine::LogLevel::Warning, kModule, __LINE__,
                      boost::format("transition node [%1%] has no fx that ends: it counts as "
                                    "finished at once") %
                          name);
  return node;
}

// The engine calls of the transitions, each with its entry in the call log.
void PlaySound(const char* name) {
  // The entry goes in before the engine call, so the log keeps the order in which the calls are
  // made.
  if (CallLog::IsOn()) CallLog::Record("Sound::Play", name);
  qelt_engine::Sound::Play(name, kUnset);
}
void PlayMusic(const char* name) {
  if (CallLog::IsOn()) CallLog::Record("Sound::PlayMusic", name);
  qelt_engine::Sound::PlayMusic(name, kUnset, kUnset);
}
void SetVolume(int kind, int value) {
  // The text is put together only while the log is on.
  if (CallLog::IsOn())
    CallLog::Record("Sound::SetVolume", std::to_string(kind) + ", " + std::to_string(value));
  qelt_engine::Sound::SetVolume(kind, value);
}

// The value tells which transition opened the trophies: 0 MenuToTrophies, 1 MapToTrophies, 2
// HeroesToTrophies, 3 LevelToTrophies and 4 LevelToTrophies2.
void SetTrophiesOrigin(int origin) {
  if (CallLog::IsOn()) CallLog::RecordText("TrophiesOrigin := " + std::to_string(origin));
  TrophiesOrigin = origin;
}

// The active player's name; empty when no entry is active.
std::string ActivePlayerName() {
  const int active = ProfileList.active_num;
  // An active number below 0 or past the list's end means no active player.
  if (active < 0 || active >= static_cast<int>(ProfileList.name.size())) return std::string();
  return ProfileList.name[static_cast<std::size_t>(active)];
}

// The screen switch of each id, its steps in their order.
void RunSwitch(T id) {
  using S = ScreenId;
  // UpdateTransition calls this once for a transition, with revealing already set. A
  // StartTransition made by one of the calls below would therefore be refused.
  switch (id) {
    case T::LogosIn:
    case T::LoadingIn: break;
    case T::LogosToLoading:
      // The logos and the loading bar belong to the same screen, so only its phase changes and
      // nothing is closed or opened.
      _A13_INTRO::logoPhase = false;
      _A13_INTRO::loadingPhase = true;
      break;
    case T::LoadingToMenu:
      _A13_INTRO::Close();
      _M_MAIN.Open();
      _A2_MAINMENU::Open(13);
      break;
    case T::LoadingToIntro:
      _A13_INTRO::Close();
      _A23_COMICS::Open("intro");
      break;
    case T::LoadingToLevel:
      _A13_INTRO::Close();
      RestartLevelScreen();
      break;
    case T::Quit:
      CallLog::Record("Core::Quit");
      qelt_engine::Core::Quit();
      break;
    case T::MenuToTrophies:
      if (IsScreenOpen(S::View)) _A31_VIEW::Close();
      // CloseScreen only clears the screen's handler flags, where _A2_MAINMENU::Close is the
      // menu's own closing. TrophiesToMenu matches this by turning the flags back on with
      // OpenScreen.
      CloseScreen(S::MainMenu);
      _M_MAIN.Close();
      _A25_TREASURES::Open();
      SetTrophiesOrigin(0);
      break;
    case T::MenuToMap:
      _A2_MAINMENU::Close();
      _A3_MAP::Open();
      if (CurrentProfile.is_play) LoadLevelData();
      break;
    case T::NewLapToMap:
      _A2_MAINMENU::Close();
      // The order matters: the profile is reset first, so that the reset cannot overwrite the save
      // point set below, and the point is applied to the reset map before the map screen opens.
      ResetProfile(false);
      _M_MAIN.Reset();
      CurrentProfile.save_point = "ch_01_level_01_2";
      ApplySavePoint(CurrentProfile.save_point);
      _A3_MAP::Open();
      if (CurrentProfile.is_play) LoadLevelData();
      break;
    case T::MenuToHeroMode:
      _A2_MAINMENU::Close();
      _M_MAIN.Close();
      _A18_HEROMODE::Open(0);
      break;
    case T::MenuToHeroWin:
      CloseScreen(S::MainMenu);
      _M_MAIN.Close();
      _A49_HERO_WIN::Open(0);
      if (CallLog::IsOn()) CallLog::RecordText("HeroWinReturn := 1");
      HeroWinReturn = 1;
      break;
    case T::MenuToGallery:
      CloseScreen(S::MainMenu);
      _M_MAIN.Close();
      _A19_HEROES::Open();
      break;
    case T::MapToTrophies:
      if (IsScreenOpen(S::View)) _A31_VIEW::Close();
      // Again only the flags go off; TrophiesToMap turns them back on without opening the map
      // panel anew.
      CloseScreen(S::MapHud);
      _M_MAIN.Close();
      _A25_TREASURES::Open();
      SetTrophiesOrigin(1);
      break;
    case T::MapToMenu:
      _A3_MAP::Close();
      _A2_MAINMENU::Open(-1);
      break;
    case T::MapToCrash:
      _A3_MAP::Close();
      _M_MAIN.Close();
      _P_MAIN.Open(CurrentProfile.run_minigame);
      break;
    case T::MapToHeroWin:
      CloseScreen(S::MapHud);
      _M_MAIN.Close();
      _A49_HERO_WIN::Open(0);
      break;
    case T::OliveToHeroWin:
      CloseScreen(S::MapHud);
      _M_MAIN.Close();
      _A49_HERO_WIN::Open(1);
      break;
    case T::MapToLevel:
      _A3_MAP::Close();
      _M_MAIN.Close();
      OpenLevelScreen();
      PlayLevelMusic();
      StartLevelScene();
      break;
    case T::AbortToMenu:
      // The dialog and the in-game menu go before the level they lie over.
      _A14_ABORT::ForceHide();
      _A4_INGAME::ForceClose();
      CloseLevelScreen();
      _M_MAIN.Open();
      _A2_MAINMENU::Open(-1);
      break;
    case T::AbortToHeroMode:
      _A14_ABORT::ForceHide();
      _A4_INGAME::ForceClose();
      CloseLevelScreen();
      _A18_HEROMODE::Open(2);
      break;
    case T::IntroToMap:
      _A23_COMICS::Close();
      _M_MAIN.Open();
      _A3_MAP::Open();
      break;
    case T::MenuToFinal:
      _M_MAIN.Close();
      _A2_MAINMENU::Close();
      _A23_COMICS::Open("final");
      break;
    case T::TrophiesToMenu:
      _A25_TREASURES::Close();
      OpenScreen(S::MainMenu);
      _M_MAIN.Open();
      break;
    case T::TrophiesToMap:
      _A25_TREASURES::Close();
      OpenScreen(S::MapHud);
      _M_MAIN.Open();
      break;
    case T::TrophiesToMapHud:
      _A25_TREASURES::Close();
      _M_MAIN.Open();
      // Opens the map panel in full, unlike TrophiesToMap, which only turns its handlers back on.
      _A3_MAP::Open();
      break;
    case T::TrophiesToLevel:
      _A25_TREASURES::Close();
      // Works for a level that lost only its handler flags: nothing here builds the level again.
      OpenScreen(S::Level);
      break;
    case T::TrophiesToInGameMenu:
      _A25_TREASURES::Close();
      OpenScreen(S::Level);
      OpenScreen(S::InGameMenu);
      break;
    case T::TrophiesToHeroMode:
      _A25_TREASURES::Close();
      _A18_HEROMODE::Open(3);
      break;
    case T::CastleToMenu:
      _A26_CASTLE::Close();
      OpenScreen(S::MainMenu);
      _M_MAIN.Open();
      break;
    case T::LevelToMap:
      // The level can be left with the results, the failure window or neither open, so each is
      // closed only if it is there.
      if (IsScreenOpen(S::Results)) _A7_RESULT::ForceClose();
      if (IsScreenOpen(S::LevelFailed)) _A36_LEVELFAILED::ForceHide();
      CloseLevelScreen();
      _M_MAIN.Open();
      _A3_MAP::Open();
      break;
    case T::LevelToTrophies:
      if (IsScreenOpen(S::Results)) _A7_RESULT::ForceClose();
      if (IsScreenOpen(S::LevelFailed)) _A36_LEVELFAILED::ForceHide();
      CloseLevelScreen();
      _A25_TREASURES::Open();
      SetTrophiesOrigin(3);
      break;
    case T::FailedToMenu:
      _A36_LEVELFAILED::ForceHide();
      CloseLevelScreen();
      _M_MAIN.Open();
      _A2_MAINMENU::Open(-1);
      break;
    case T::FailedToHeroMode:
      _A36_LEVELFAILED::ForceHide();
      CloseLevelScreen();
      _A18_HEROMODE::Open(1);
      break;
    case T::RestartLevel:
      // Restarting is possible from the failure window and from the in-game menu, so both are
      // checked before the level closes and opens again.
      if (IsScreenOpen(S::LevelFailed)) _A36_LEVELFAILED::ForceHide();
      if (IsScreenOpen(S::InGameMenu)) _A4_INGAME::ForceClose();
      CloseLevelScreen();
      RestartLevelScreen();
      break;
    case T::LevelToTrophies2:
      // The level and its menu lose their handlers but are not closed, so TrophiesToInGameMenu can
      // bring both back. LevelToTrophies, in contrast, closes the level with CloseLevelScreen.
      CloseScreen(S::Level);
      CloseScreen(S::InGameMenu);
      _A25_TREASURES::Open();
      SetTrophiesOrigin(4);
      break;
    case T::NewPlayerToIntro:
      _M_MAIN.Close();
      _A2_MAINMENU::Close();
      _A9_PLAYERS::Close();
      _A48_PLAYER_NEW::ForceClose();
      _A23_COMICS::Open("intro");
      break;
    case T::IspyToHeroes:
      CloseLevelScreen();
      // The name is read after the level has closed, so closing the level must leave hero_name as
      // it is.
      _A6_HEROOPEN::Open(_G_GAME_ISPY::hero_name);
      break;
    case T::HeroesToMap:
      _A6_HEROOPEN::Close();
      _M_MAIN.Open();
      _A3_MAP::Open();
      break;
    case T::HeroesToTrophies:
      _A6_HEROOPEN::Close();
      _A25_TREASURES::Open();
      SetTrophiesOrigin(2);
      break;
    case T::HeroModeToMenu:
      _A18_HEROMODE::Close();
      _A2_MAINMENU::Open(-1);
      _M_MAIN.Open();
      break;
    case T::HeroModeToLevel:
      _A18_HEROMODE::Close();
      OpenLevelScreen();
      break;
    case T::CrashToMenu:
      _P_MAIN.Close();
      _M_MAIN.Open();
      _A2_MAINMENU::Open(-1);
      break;
    case T::CrashToMap:
      _P_MAIN.Close();
      _A3_MAP::Open();
      _M_MAIN.Open();
      break;
    case T::HeroWinToMap:
      _A49_HERO_WIN::Close();
      OpenScreen(S::MapHud);
      _M_MAIN.Open();
      // In view mode the panels stay away and the minigame timer is not started.
      if (!IsScreenOpen(S::View)) {
        _A3_MAP::ShowPanels();
        _A3_MAP::StartMinigameTimer(false);
      }
      // Played here, before the music call; SoundsEndAfterSwitch leaves this id out so that the
      // sound is not heard twice.
      PlaySound("trans_cloud_end");
      PlayMusic("music_map");
      break;
    case T::HeroWinToMenu:
      _A49_HERO_WIN::Close();
      OpenScreen(S::MainMenu);
      _M_MAIN.Open();
      PlaySound("trans_cloud_end");
      PlayMusic("music_menu");
      break;
    case T::FinalToMenu:
      _A23_COMICS::Close();
      _M_MAIN.Open();
      _A2_MAINMENU::Open(-1);
      break;
    case T::IspyToFinal:
      CloseLevelScreen();
      _A23_COMICS::Open("final");
      break;
    case T::MapToChapterEnd:
      _A3_MAP::Close();
      _M_MAIN.Close();
      // The map is closed before the win is booked and opened after it, so it opens on the new
      // progress.
      AutoWinLevel();
      _A3_MAP::Open();
      _M_MAIN.Open();
      break;
    case T::MapToGameEnd:
      _A3_MAP::Close();
      _M_MAIN.Close();
      // Chapter 7 ends the game with the final comics and the map stays closed. Any other chapter,
      // such as 3, is finished and the map opens again.
      if (CurrentProfile.chapter == 7) {
        FinishGame();
        _A23_COMICS::Open("final");
      } else {
        FinishChapter();
        _A3_MAP::Open();
        _M_MAIN.Open();
      }
      break;
    case T::GalleryToMenu:
      _A19_HEROES::Close();
      OpenScreen(S::MainMenu);
      _M_MAIN.Open();
      PlayMusic("music_menu");
      PlaySound("trans_cloud_end");
      break;
    // No screen is closed or opened here. ProfileList, Options and CurrentProfile must already
    // hold the new player: this step only carries their values over to the cursor, the volumes and
    // the map.
    case T::ChangePlayer:
      GameLog(
          (boost::format("\n\n********** CHANGE PLAYER - %1% **********\n\n") % ActivePlayerName())
              .str());
      CallLog::Record("CursorStack::UseSystemCursor",
                      std::string(Options.is_cursor_system ? "true" : "false"));
      qelt_engine::CursorStack::UseSystemCursor(Options.is_cursor_system, true,
                                                qelt_engine::CursorStack::kArrowId);
      SetVolume(0, Options.sound_volume);
      SetVolume(1, Options.music_volume);
      // The map is emptied of the last player's state before the new player's save point is
      // applied to it.
      _M_MAIN.Reset();
      ApplySavePoint(CurrentProfile.save_point);
      break;
  }
}

// The cloud transitions sound their end after the switch, except those whose switch sounds it
// among its music calls and the two that change the player or start a new lap.
bool SoundsEndAfterSwitch(T id) {
  // The other kinds have no cloud sound at their start either, as StartTransition shows.
  if (!IsCloud(KindOf(static_cast<int>(id)))) return false;
  switch (id) {
    case T::NewLapToMap:
    case T::ChangePlayer:
    case T::HeroWinToMap:
    case T::HeroWinToMenu:
    case T::GalleryToMenu: return false;
    default: return true;
  }
}

}  // namespace

// Stops any running transition without its switch. The id and the node stay, but have no effect
// while both flags are false. The result is always true.
bool InitTransitions() {
  g.closing = false;
  g.revealing = false;
  return true;
}

bool IsTransitionRunning() { return g.closing || g.revealing; }
bool IsTransitionClosing() { return g.closing; }
// Gives -1 at rest, because g.id still holds the last transition's number.
int GetTransitionId() { return IsTransitionRunning() ? g.id : -1; }

// A request made during another transition is dropped, not queued: the caller learns of it only by
// the false result.
bool StartTransition(TransitionId id) {
  if (IsTransitionRunning()) return false;
  g.closing = true;
  g.revealing = false;
  g.id = static_cast<int>(id);
  const Kind kind = KindOf(g.id);
  switch (kind) {
    case Kind::StartUp:
      // Start-up begins with the revealing half, so UpdateTransition does not call RunSwitch for
      // this kind.
      g.closing = false;
      g.revealing = true;
      // Since RunSwitch is passed over, the loading phase has to be set here.
      if (id == T::LoadingIn) _A13_INTRO::loadingPhase = true;
      g.node = LoadTransitionNode(RevealingNode(kind));
      break;
    case Kind::Quit:
      CallLog::Record("Sound::StopMusic", 1000);
      // The music is stopped as the covering begins; Core::Quit follows only once the node has
      // finished.
      qelt_engine::Sound::StopMusic(1000);
      g.node = LoadTransitionNode(CoveringNode(kind));
      break;
    case Kind::Cloud:
    case Kind::CloudLoading:
      g.node = LoadTransitionNode(CoveringNode(kind));
      PlaySound("trans_cloud_start");
      break;
    case Kind::MenuMap:
    case Kind::Fade: g.node = LoadTransitionNode(CoveringNode(kind)); break;
  }
  return true;
}

// GameFrame calls this before the screens' updates, so a screen opened by the switch is updated
// and drawn in the same frame, and gets input from the next one.
void UpdateTransition() {
  if (g.closing && NodeFinished(g.node)) {
    // The flags change before the switch runs, so code called from it sees a running transition
    // that is no longer closing.
    g.closing = false;
    g.revealing = true;
    const T id = static_cast<T>(g.id);
    const Kind kind = KindOf(g.id);
    // The quit transition keeps its covering node to the end.
    if (kind != Kind::Quit) g.node = LoadTransitionNode(RevealingNode(kind));
    RunSwitch(id);
    if (SoundsEndAfterSwitch(id)) PlaySound("trans_cloud_end");
  }
  // A separate check, not an else: a revealing node that counts as finished ends the transition in
  // the same call. The quit transition ends this way too, since the node it keeps has already
  // finished.
  if (g.revealing && NodeFinished(g.node)) {
    g.closing = false;
    g.revealing = false;
    // The menu music starts when the loading phase has been revealed, whether it came after the
    // logos or was the first thing shown.
    if (g.id == static_cast<int>(T::LoadingIn) || g.id == static_cast<int>(T::LogosToLoading))
      PlayMusic("music_menu");
  }
}

void RenderTransition() {
  // The flags are checked as well as the node, because g.node stays loaded after the transition
  // has ended.
  if (IsTransitionRunning() && g.node) qelt_engine::UpdateAndDrawTree(g.node);
}

// Unlike InitTransitions, this also clears the id and lets go of the node.
void ResetTransitionsForTests() { g = TransitionState(); }

}  // namespace tolvarin
