/*
 * Builds the window from named nodes and a named menu, ties each control to a callback that writes
 * straight into Options, CurrentProfile or EngineSettings, and takes it all down again after the
 * closing animation. All of the window's state sits in g, which Open and Release replace as a
 * whole. Closing has two stages: Close or Hide starts the animation, and Update calls Finish once
 * it has ended. Finish then undoes the holds that Open placed on the main menu, the in-game menu
 * and the map.
 */
#include "game/menus/options_window.h"

#include <boost/format.hpp>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/game_log.h"
#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/level/current_level.h"
#include "game/level/windows/pause_menu.h"
#include "game/menus/confirm_dialog.h"
#include "game/menus/credits.h"
#include "game/menus/main_menu.h"
#include "game/profile/options.h"
#include "game/profile/player_profile.h"
#include "game/ui/dialog.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/gui/qelt_gui_check_box.h"
#include "qelt_engine/gui/qelt_gui_slider.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A5_OPTIONS {

bool blocked = false;

namespace {

using qelt_engine::Gui::CheckBox;
using qelt_engine::Gui::Slider;

// State of one opening. Assigning a fresh Window drops the handles and flags together, so a new
// member needs a default that suits a closed window.
struct Window : DialogWindow {
  qelt_engine::NodeHandle content;
  // Null when windowed mode is not allowed or the box is missing; Update compares it with the
  // engine's mode each frame.
  std::shared_ptr<qelt_engine::Gui::CheckBox> fullscreen;
  // Set by Open and cleared by the first OnTimerMode call, which Open itself causes by setting the
  // timer box.
  bool suppressNextTimerNotice = false;
  // Between Open and Finish.
  bool open = false;
};
Window g;

constexpr int kLowDepth = 16;
constexpr int kHighDepth = 32;

// A missing control and one of another type both give null here, so callers test the pointer
// before use.
std::shared_ptr<Slider> SliderOf(const std::string& name) {
  return std::dynamic_pointer_cast<Slider>(GetControl(name));
}
std::shared_ptr<CheckBox> CheckBoxOf(const std::string& name) {
  return std::dynamic_pointer_cast<CheckBox>(GetControl(name));
}

void BindSlider(const std::shared_ptr<Slider>& slider, void (*on_change)(int)) {
  // The function pointer is captured by value, because the slider calls it long after this
  // function has returned.
  if (slider) slider->SetCallback([on_change](Slider&, int v) { on_change(v); });
}
void BindCheckBox(const std::shared_ptr<CheckBox>& box, void (*on_change)(bool)) {
  if (box) box->SetCallback([on_change](CheckBox&, bool ticked) { on_change(ticked); });
}

bool IsMatchThreeLevelOpen() {
  // The mode is looked at only while the level screen is open; in other modes than these four a
  // timer change brings no notice.
  if (!IsScreenOpen(ScreenId::Level)) return false;
  const std::string& mode = CurrentLevel.mode;
  return mode == "normal" || mode == "crash" || mode == "bonus" || mode == "puzzle";
}

int Flag(bool b) { return b ? 1 : 0; }

}  // namespace

void Open() {
  // Opened again while open, it keeps the modal flag it found the first time.
  const bool was_open = g.open;
  // Read before g is replaced below, which would lose it.
  const bool saved_modal = g.savedModal;
  OpenScreen(ScreenId::Options);
  _M_MAIN.CloseSpeechWindows();
  g = Window();
  g.open = true;
  g.suppressNextTimerNotice = true;

  g.LoadFrame("win_medium");
  g.content = qelt_engine::NodeFactory::Instance().LoadNamedNode("a5_win");
  g.frame->AddChild(g.content, false);
  g.LoadShadow();

  // The two menu layouts name their timer box differently, and the full-screen box is looked up
  // only in the windowed one.
  const bool windowed_menu = WindowedAllowed;
  g.menu = qelt_engine::GetMenu(windowed_menu ? "a5_options" : "a5_options_no_windowed_mode");
  const char* timer_box = windowed_menu ? "a5_dif" : "a5_dif2";
  g.BindButton("a5_ok", Close);
  const std::shared_ptr<Slider> music = SliderOf("a5_music");
  const std::shared_ptr<Slider> sound = SliderOf("a5_sound");
  const std::shared_ptr<CheckBox> custom = CheckBoxOf("a5_custom");
  const std::shared_ptr<CheckBox> quality = CheckBoxOf("a5_quality");
  const std::shared_ptr<CheckBox> tips = CheckBoxOf("a5_tips");
  const std::shared_ptr<CheckBox> fullscreen =
      windowed_menu ? CheckBoxOf("a5_fullscreen") : nullptr;
  g.fullscreen = fullscreen;
  const std::shared_ptr<CheckBox> timer = CheckBoxOf(timer_box);
  // Callbacks are bound before the values are set. Were the timer box set first, no call would
  // clear suppressNextTimerNotice, and the player's first real change would pass without its
  // notice.
  BindSlider(music, OnMusicVolume);
  BindSlider(sound, OnSoundVolume);
  BindCheckBox(custom, OnCustomCursor);
  BindCheckBox(quality, OnQuality);
  BindCheckBox(tips, OnTips);
  BindCheckBox(fullscreen, OnFullscreen);
  BindCheckBox(timer, OnTimerMode);

  // Each of these calls its callback once, which finds nothing to change.
  if (music) music->SetValue(Options.music_volume);
  if (sound) sound->SetValue(Options.sound_volume);
  if (custom) custom->SetChecked(!Options.is_cursor_system);
  if (fullscreen) fullscreen->SetChecked(qelt_engine::EngineSettings.fullscreen);
  // Every depth other than 16 shows as ticked, not just 32.
  if (quality) quality->SetChecked(qelt_engine::EngineSettings.screen_bpp != kLowDepth);
  if (tips) tips->SetChecked(CurrentProfile.is_show_tips);
  // The box means "no timer", the reverse of the stored flag: is_time true shows it unticked, and
  // OnTimerMode(false) writes true back.
  if (timer) timer->SetChecked(!CurrentProfile.is_time);

  g.BindButton("a5_credits", OnCredits);
  if (g.menu) g.frame->AddChild(g.menu, false);

  blocked = false;
  g.Appear();
  // Must follow Appear, so that the value kept from the first opening is the one Finish restores.
  if (was_open) g.savedModal = saved_modal;

  _A2_MAINMENU::blocked = true;
  _A4_INGAME::child_open = true;
  if (IsScreenOpen(ScreenId::MainMenu)) _M_MAIN.Disable();
}

void Input() {
  // Holds back input alone; Update and Render go on, so the window keeps being drawn and animated
  // under a dialog.
  if (blocked) return;
  g.Input(Close);
}

void Update() {
  // The mode may change under the window (the platform's own switch, or one it refused): the box
  // shows the mode the game runs in. Its callback then finds nothing to change.
  const bool fullscreen = qelt_engine::EngineSettings.fullscreen;
  if (g.fullscreen && g.fullscreen->IsChecked() != fullscreen) g.fullscreen->SetChecked(fullscreen);
  if (g.Update()) Finish();
}

void Render() {
  if (g.open) g.Render();
}

void Close() {
  CallLog::Scope log("_A5_OPTIONS::Close");
  Hide();
  GameLog(OptionsLogLine());
}

void Hide() {
  // Keeps a second OK or Esc from starting the closing again while it runs.
  if (!g.open || g.closing) return;
  g.Close();
}

// Runs from Update after the animation. Release comes last because it wipes g, and RestoreModal
// still needs the modal flag saved there.
void Finish() {
  g.RestoreModal();
  _A2_MAINMENU::blocked = false;
  _A4_INGAME::child_open = false;
  if (IsScreenOpen(ScreenId::MainMenu)) {
    _A2_MAINMENU::ShowPanels();
    _M_MAIN.Enable();
  }
  CloseScreen(ScreenId::Options);
  Release();
}

qelt_engine::Gui::ElementHandle GetControl(const std::string& name) {
  if (!g.menu) return nullptr;
  return g.menu->GetItem(name);
}

void OnMusicVolume(int value) {
  CallLog::Scope log("_A5_OPTIONS::OnMusicVolume", value);
  // The call made by Open brings the stored value and ends here, so the sound engine is not
  // touched.
  if (value == Options.music_volume) return;
  Options.music_volume = value;
  qelt_engine::Sound::SetVolume(1, value);
}

void OnSoundVolume(int value) {
  CallLog::Scope log("_A5_OPTIONS::OnSoundVolume", value);
  if (value == Options.sound_volume) return;
  Options.sound_volume = value;
  qelt_engine::Sound::SetVolume(0, value);
}

void OnCustomCursor(bool ticked) {
  CallLog::Scope log("_A5_OPTIONS::OnCustomCursor", Flag(ticked));
  // The tick stands for the game's own cursor, so it is stored negated. There is no comparison
  // first: each call passes the choice on to the cursor stack.
  Options.is_cursor_system = !ticked;
  qelt_engine::CursorStack::UseSystemCursor(!ticked, true, qelt_engine::CursorStack::kArrowId);
}

void OnFullscreen(bool ticked) {
  CallLog::Scope log("_A5_OPTIONS::OnFullscreen", Flag(ticked));
  const bool fullscreen = qelt_engine::EngineSettings.fullscreen;
  // The engine's setting is read, not written, here. If a switch is refused the setting stays as
  // it was, and the next Update puts the box back to it.
  if (ticked == fullscreen) return;
  qelt_engine::Core::SetFullscreen(ticked);
}

void OnQuality(bool ticked) {
  CallLog::Scope log("_A5_OPTIONS::OnQuality", Flag(ticked));
  // A reference, so the assignments below change the engine's setting itself.
  int& depth = qelt_engine::EngineSettings.screen_bpp;
  // Depth 16 ticked becomes 32, and 32 unticked becomes 16; 32 ticked again changes nothing and
  // returns before the restart dialog. A depth of 24 stays 24 when ticked.
  if (ticked && depth == kLowDepth) {
    depth = kHighDepth;
  } else if (!ticked && depth != kLowDepth) {
    depth = kLowDepth;
  } else {
    return;
  }
  _A11_CONFIRM::Open(ConfirmKind::Restart);
}

void OnTips(bool ticked) {
  CallLog::Scope log("_A5_OPTIONS::OnTips", Flag(ticked));
  CurrentProfile.is_show_tips = ticked;
}

void OnTimerMode(bool ticked) {
  CallLog::Scope log("_A5_OPTIONS::OnTimerMode", Flag(ticked));
  // Stored before the notice opens, so the new mode already holds while the notice shows.
  CurrentProfile.is_time = !ticked;
  if (!g.suppressNextTimerNotice && IsMatchThreeLevelOpen())
    _A11_CONFIRM::Open(ConfirmKind::ChangeDif);
  g.suppressNextTimerNotice = false;
}

void OnCredits() { _A12_CREDITS::Open(); }

std::string OptionsLogLine() {
  // The numbers in the format follow the argument order. Quality prints the raw depth, such as 16
  // or 32, while cursor sys and is_timer print the stored flags, the reverse of their boxes'
  // ticks.
  return (boost::format("++++++++++ OPTIONS: sound vol = %1%, music vol = %2%, fullscreen = %3%, "
                        "quality = %4%, cursor sys = %5%, tips = %6%, is_timer = %7% ++++++++++") %
          Options.sound_volume % Options.music_volume %
          Flag(qelt_engine::EngineSettings.fullscreen) % qelt_engine::EngineSettings.screen_bpp %
          Flag(Options.is_cursor_system) % Flag(CurrentProfile.is_show_tips) %
          Flag(CurrentProfile.is_time))
      .str();
}

const qelt_engine::Gui::MenuHandle& MenuForTests() { return g.menu; }
bool IsBusyForTests() { return g.IsBusy(); }
bool SavedModalForTests() { return g.savedModal; }

void Release() { g = Window(); }

void ResetForTests() {
  Release();
  blocked = false;
}

}  // namespace tolvarin::_A5_OPTIONS
