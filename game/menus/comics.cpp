/*
 * Plays one comic at a time over a fixed set of picture layers. Open books the profile changes and
 * loads the resources, and Load starts the timeline and fills the layers. Each frame Update asks
 * the timeline for a due step and Fire applies it to the layers and sounds, while Input turns
 * clicks and Esc into Click or Skip. Every way to the end goes through End, which stops the
 * timeline and starts the leaving transition; Close then frees what was loaded. The state is
 * shared by all of these and is set anew by Open and Load.
 */
#include "game/menus/comics.h"

#include <array>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/base/unset.h"
#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A23_COMICS {
namespace {

using qelt_engine::NodeHandle;

struct ComicNodes {
  NodeHandle back, interface, hero, skyFrame, skyFrame2, holder, prompt;
  std::array<NodeHandle, comics::kReelSlots> reel;
  std::array<NodeHandle, 2> caption;
  qelt_engine::Gui::ButtonHandle close;
};

// Kept after the comic has ended: End chooses the transition by it and Close the save point.
std::string g_name;
comics::Timeline g_timeline;
ComicNodes g_nodes;
qelt_engine::KeySet g_advance;
bool g_closeShown = false;
// Set by Skip and cleared at the start of Input, so that Input can tell whether the button took
// the click.
bool g_closeRequested = false;
// Indices into the two caption nodes, always one 0 and the other 1; Fire swaps them at each
// caption.
int g_textSlotNew = 1, g_textSlotOld = 0;
std::string g_voice;
platform::hgeVector g_closeShowPos, g_closeHidePos;

NodeHandle LoadNode(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void Draw(const NodeHandle& node) {
  if (node) qelt_engine::UpdateAndDrawTree(node);
}

void StopVoice() {
  // An empty name is no voice: asking for it would only log a missing sound.
  if (!g_voice.empty() && qelt_engine::Sound::IsPlaying(g_voice))
    qelt_engine::Sound::Stop(g_voice, kUnset);
}

// Slides from where the holder stands now. The effect has to be started first, because the path is
// given to the effect that GetFx then returns.
void SlideCloseButton(const char* fx, const platform::hgeVector& to) {
  const NodeHandle& holder = g_nodes.holder;
  if (!holder) return;
  const auto from = holder->GetPosition();
  holder->StartFx(fx);
  if (holder->GetFx()) holder->GetFx()->Start(from.x, from.y, to.x, to.y);
}

// Applies the parts of one step in a fixed order. A part the step lacks leaves its layer or sound
// as it was.
void Fire(const comics::ComicStep& st) {
  ComicNodes& n = g_nodes;
  if (st.hasPers) {
    n.hero = LoadNode(st.pers);
    qelt_engine::Sound::Play(st.persAppear ? "a23_hero_app" : "a23_hero_dis", kUnset);
  }
  if (st.hasReel) {
    // ReadComic sets hasReel only for slots 0 to 19, so the index fits the array.
    NodeHandle& slot = n.reel[static_cast<std::size_t>(st.reelSlot)];
    if (st.reelAction == 0) {
      slot = LoadNode(st.reel);
      if (slot) slot->SetVisible(true);
    } else if (st.reelAction == 1) {
      if (slot) slot->StartFx(st.reel);
    } else if (st.reelAction == 2) {
      if (slot) slot->SetVisible(false);
    }
  }
  if (st.hasFrame) n.skyFrame = LoadNode(st.frame);
  if (st.hasText) {
    // The old caption fades out in its own slot while the new one fades in. From old 0 and new 1,
    // the first caption goes into slot 1, the second into slot 0, and so on.
    NodeHandle& old_caption = n.caption[static_cast<std::size_t>(g_textSlotOld)];
    if (old_caption) old_caption->StartFx("a23_text_dis");
    NodeHandle& new_caption = n.caption[static_cast<std::size_t>(g_textSlotNew)];
    new_caption = LoadNode(st.text);
    if (new_caption) new_caption->StartFx("a23_text_app");
    std::swap(g_textSlotOld, g_textSlotNew);
    g_timeline.BlockClicks();
  }
  if (st.hasVoice) {
    // The running voice stops even when the new name is empty, so a step with an empty voice
    // serves to silence it.
    StopVoice();
    g_voice = st.voice;
    if (!g_voice.empty()) qelt_engine::Sound::Play(g_voice, kUnset);
  }
  if (st.hasMusic) qelt_engine::Sound::PlayMusic(st.music, kUnset, kUnset);
  if (st.hasSound) qelt_engine::Sound::Play(st.sound, kUnset);
  if (st.hasClose) {
    if (st.close)
      ShowCloseButton();
    else
      HideCloseButton();
  }
  if (st.hasSkip) {
    // The prompt shows and hides together with the right to click on, so the player sees it just
    // while clicks count.
    g_timeline.SetClickAdvance(st.skip);
    if (n.prompt) n.prompt->StartFx(st.skip ? "a23_skip_app" : "a23_skip_dis");
  }
  // Comes last, so that the step's other parts are applied before the comic ends.
  if (st.reelEnd) End();
}

}  // namespace

void Open(const std::string& name) {
  CallLog::Scope log("_A23_COMICS::Open", name);
  OpenScreen(ScreenId::Comics);
  g_advance = qelt_engine::KeySet();
  g_advance.Add(platform::HGEK_LBUTTON);
  g_closeRequested = false;
  if (name == "intro") qelt_engine::Sound::PlayMusic("music_comics_start_1", kUnset, kUnset);
  if (name == "final") {
    PlayerProfile& p = CurrentProfile;
    p.is_game_ending = false;
    p.is_game_win = true;
    // A second won game must not lock the hero mode again.
    if (p.extra_num < 1) p.extra_num = 1;
    // A value of 2 is kept; any other becomes 1.
    if (p.mainmenu_castle_tip != 2) p.mainmenu_castle_tip = 1;
    qelt_engine::Sound::PlayMusic("music_comics_final", kUnset, kUnset);
  }
  qelt_engine::ResourceManager::LoadGroup("23");
  Load(name);
}

void Load(const std::string& name) {
  g_name = name;
  const DataReader all = DataReader::Global(GameLua(), "a23_comics", kGameDataFile);
  g_timeline.Start(comics::ReadComic(all.Sub(name)));
  // Refers to the timeline's own copy of the script, so it must be taken after Start.
  const comics::ComicScript& s = g_timeline.script();
  ComicNodes& n = g_nodes;
  n = ComicNodes();
  n.back = LoadNode(s.backName);
  n.interface = LoadNode(s.intName);
  n.hero = LoadNode("empty");
  // Slots start with the "empty" node, so a step that shows or hides a slot before filling it
  // touches no picture.
  for (NodeHandle& slot : n.reel) slot = LoadNode("empty");
  n.skyFrame = LoadNode("a23_sky_frame");
  n.skyFrame2 = LoadNode("a23_sky_frame2");
  for (NodeHandle& c : n.caption) c = LoadNode("empty");
  g_textSlotOld = 0;
  g_textSlotNew = 1;
  g_voice.clear();
  n.holder = LoadNode("a23_button_close");
  n.close = qelt_engine::GetButton("a23_close");
  if (n.close) {
    n.close->SetClickCallback([](qelt_engine::Gui::Button&) { Skip(); });
    // The button hangs on the holder, so sliding or drawing the holder carries the button with it.
    if (n.holder) n.holder->AddChild(n.close, false);
  }
  // The two positions stand beside the comics in the table, so all comics share them.
  g_closeShowPos = all.Vector("button_close_show_pos");
  g_closeHidePos = all.Vector("button_close_hide_pos");
  if (n.holder) n.holder->SetPosition(g_closeHidePos.x, g_closeHidePos.y, true);
  g_closeShown = false;
  n.prompt = LoadNode("nt_a23_skip");
  if (n.prompt) n.prompt->StartFx("noalpha");
}

void Update() {
  // Once End has run, Advance returns kNothing, so the transition is not asked for again from
  // here.
  const int fire = g_timeline.Advance(qelt_engine::GetFrameDeltaMs());
  if (fire == comics::kEnd) {
    End();
    return;
  }
  if (fire >= 0) Fire(g_timeline.script().steps[static_cast<std::size_t>(fire)]);
}

void Input() {
  if (IsTransitionRunning() || g_timeline.finished()) return;
  g_closeRequested = false;
  if (g_closeShown) {
    if (KeyCancel.IsReleased()) {
      Skip();
      return;
    }
    // A copy keeps the button alive while its own click callback runs.
    const qelt_engine::Gui::ButtonHandle held = g_nodes.close;
    if (held) held->ProcessInput();
    // Without this the click on the close button would also count as a click that moves the comic
    // on.
    if (g_closeRequested) return;
  }
  if (g_advance.IsReleased()) g_timeline.Click();
}

// Reached from Esc and from the button's callback. With no final scenes to jump to, the comic ends
// at once.
void Skip() {
  if (!g_timeline.Skip()) End();
  g_closeRequested = true;
}

void End() {
  g_timeline.Finish();
  if (g_name == "intro") StartTransition(TransitionId::IntroToMap);
  if (g_name == "final") StartTransition(TransitionId::FinalToMenu);
}

void ShowCloseButton() {
  // The flag below turns at once, not when the slide ends, so the button takes input while it is
  // still moving in.
  SlideCloseButton("a31_show", g_closeShowPos);
  g_closeShown = true;
}

void HideCloseButton() {
  SlideCloseButton("a31_hide", g_closeHidePos);
  g_closeShown = false;
}

void ReleaseGroups() {
  qelt_engine::ResourceManager::UnloadGroup("450");
  qelt_engine::ResourceManager::UnloadGroup("23");
}

void Close() {
  CallLog::Scope log("_A23_COMICS::Close");
  StopVoice();
  qelt_engine::Sound::Stop("a23_fire_1", kUnset);
  qelt_engine::Sound::Stop("a23_fire_2", kUnset);
  ReleaseGroups();
  CloseScreen(ScreenId::Comics);
  qelt_engine::ClearScene();
  g_nodes = ComicNodes();
  if (g_name == "final") ApplySavePoint("game_final");
}

void Render() {
  const ComicNodes& n = g_nodes;
  // Drawn from back to front: the captions lie over the prompt, and the close button over
  // everything.
  Draw(n.back);
  for (const NodeHandle& slot : n.reel) Draw(slot);
  Draw(n.skyFrame);
  Draw(n.hero);
  Draw(n.skyFrame2);
  Draw(n.interface);
  Draw(n.prompt);
  Draw(n.caption[0]);
  Draw(n.caption[1]);
  Draw(n.holder);
}

const comics::Timeline& TimelineForTests() { return g_timeline; }
const std::string& VoiceForTests() { return g_voice; }
bool CloseShownForTests() { return g_closeShown; }

void ResetForTests() {
  g_name.clear();
  g_timeline = comics::Timeline();
  g_nodes = ComicNodes();
  g_advance = qelt_engine::KeySet();
  g_closeShown = false;
  g_closeRequested = false;
  g_textSlotNew = 1;
  g_textSlotOld = 0;
  g_voice.clear();
}

}  // namespace tolvarin::_A23_COMICS
