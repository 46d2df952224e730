/*
 * Drives the start-up sequence of logos, loading and prompt from two public phase flags and the
 * private IntroState. Open builds the nodes, clears the progress and starts a transition; Update
 * then advances whichever phase is set, and Render chooses what to draw from the same flags. The
 * logos end by asking for a transition, the loading ends in FinishLoading, which sets ready, and
 * from there a key or the timer calls Leave.
 */
#include "game/menus/logo_loading.h"

#include <algorithm>
#include <array>
#include <boost/format.hpp>
#include <memory>
#include <string>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/base/unset.h"
#include "game/profile/player_list.h"
#include "game/ui/node_lookups.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A13_INTRO {

bool logoPhase = false;
bool loadingPhase = false;

namespace {

using qelt_engine::NodeHandle;

constexpr int kMaxLogos = 5;
constexpr int kLoadingFull = 100;
// A skip holds the logo effect for its first second only.
constexpr float kSkipHoldMs = 1000.0f;
// Build loads only "13" of these; ReleaseGroups unloads all six.
const char* const kGroups[] = {"13", "9901", "9902", "9903", "9904", "9905"};

struct IntroState {
  bool ready = false;
  bool logosDone = false;
  // At 0 only logo 1 is drawn; at n from 1 up, logo n is drawn with logo n + 1 over it.
  int logoIndex = 0;
  int logoCount = 0;
  int readyMs = 0;
  int barWidth = 0;
  int barHeight = 0;
  // The fill sprite's own rectangle origin, where every cut starts.
  float barX = 0.0f, barY = 0.0f;
  // a13_intro.
  int timeGo = 0;
  // Offset of the bar's end piece; the current fill width is added to x.
  float endX = 0.0f, endY = 0.0f;

  qelt_engine::FX logoFx;
  NodeHandle back, live, loadingBar, loadingEnd;
  std::shared_ptr<qelt_engine::ImageNode> loading;
  std::shared_ptr<qelt_engine::TextNode> loadingText, pressText;
  std::array<NodeHandle, kMaxLogos> logos;
};
IntroState g;

void Draw(const NodeHandle& node) {
  if (node) qelt_engine::UpdateAndDrawTree(node);
}

void LoadLogoFx() { g.logoFx.LoadByName("a13_logo", kUnset, kUnset, kUnset, kUnset); }

// The one-based logo node n.
const NodeHandle& LogoNode(int n) {
  // A shared empty handle lets the function return a reference for numbers outside 1..kMaxLogos
  // too; callers test it for null.
  static const NodeHandle none;
  return n >= 1 && n <= kMaxLogos ? g.logos[n - 1] : none;
}

void ReadSettings() {
  const DataReader intro = DataReader::Require(GameLua(), "a13_intro", kGameDataFile);
  g.timeGo = intro.Int("time_go");
  // Past a missing table the place would say it again.
  const DataReader end = intro.Exists() ? intro.RequireSub("loading_end_pos") : intro.Quiet();
  g.endX = end.Float(1);
  g.endY = end.Float(2);
}

void RenderLogos() {
  if (g.logoIndex == 0) {
    Draw(LogoNode(1));
    return;
  }
  Draw(LogoNode(g.logoIndex));
  const NodeHandle& next = LogoNode(g.logoIndex + 1);
  if (!next) return;
  // The upper logo takes the effect's current colour, alpha included, while the one below keeps
  // its own; this makes the change from one to the next.
  const qelt_engine::Color c = g.logoFx.GetColor();
  next->SetColor(c.r, c.g, c.b, c.a);
  Draw(next);
}

void RenderLoadingBar() {
  const int w = LoadingBarFill(LoadingProgress, g.barWidth);
  // Below one whole pixel neither the fill nor its end piece is drawn, only the text.
  if (w >= 1 && g.loading) {
    g.loading->GetSprite().SetTextureRect(g.barX, g.barY, static_cast<float>(w),
                                          static_cast<float>(g.barHeight), true);
    Draw(g.loading);
    if (g.loadingEnd) {
      // The end piece follows the fill's right edge: with endX 10 and a fill of 82 pixels it
      // stands at x 92.
      g.loadingEnd->SetPosition(g.endX + static_cast<float>(w), g.endY, false);
      Draw(g.loadingEnd);
    }
  }
  Draw(g.loadingText);
}

void UpdateLogos() {
  g.logoFx.Update(-1.0f);
  if (!g.logoFx.IsFinished()) return;
  // Reached on the update after the last logo's turn: the effect was not loaded again, so it still
  // counts as finished.
  if (g.logosDone) {
    StartTransition(TransitionId::LogosToLoading);
    return;
  }
  ++g.logoIndex;
  if (g.logoIndex + 1 < g.logoCount) {
    LoadLogoFx();
  } else {
    g.logosDone = true;
    // Matters for a single logo: the index has risen to 1, 1 + 1 < 1 fails, and it goes back to 0,
    // so logo 1 stays on screen. With more logos the index already has this value.
    g.logoIndex = g.logoCount - 1;
  }
}

// Runs once per loading: it overwrites the counter value that triggered it and clears
// loadingPhase, so the next Update takes the ready branch.
void FinishLoading() {
  LoadingProgress = kLoadingFull;
  loadingPhase = false;
  g.ready = true;
  // Takes the place of the "empty" node that Build put here.
  g.live = qelt_engine::NodeFactory::Instance().LoadNamedNode("a13_live");
  qelt_engine::Sound::Play("a13_loading_done");
  if (g.loading) g.loading->StartFx("a13_loading_dis");
  if (g.loadingText) g.loadingText->StartFx("a13_loading_dis");
  if (g.loadingBar) g.loadingBar->StartFx("a13_loading_dis");
  if (g.pressText) g.pressText->StartFx("a13_press_app");
}

}  // namespace

int LoadingBarFill(int counter, int bar_width) {
  const int p = std::clamp(counter, 0, kLoadingFull);
  // Multiplying before dividing keeps the fraction in whole numbers: a 250 pixel bar at 33 gives
  // 8250 / 100 = 82, while 33 / 100 first would give 0.
  return std::min(bar_width * p / kLoadingFull, bar_width);
}

void Build() {
  using qelt_engine::ResourceManager::Find;
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  qelt_engine::ResourceManager::LoadGroup("13");
  g.live = factory.LoadNamedNode("empty");

  g.logoCount = 0;
  logoPhase = true;
  for (int i = 1; i <= kMaxLogos; ++i) {
    const qelt_engine::ResourceHandle logo = Find((boost::format("logo_%1%") % i).str());
    // Counting stops at the first gap: with logo_1, logo_2 and logo_4 present the count is 2.
    if (!logo) break;
    logo->Load();
    if (!logo->IsLoaded()) break;
    ++g.logoCount;
  }
  // Without logos the flag is cleared here, and Open goes straight to the loading transition.
  if (g.logoCount == 0) logoPhase = false;

  g.back = factory.LoadNamedNode("a13_back");
  g.loading = lookups::GetImageNode("a13_loading");
  g.loadingBar = factory.LoadNamedNode("a13_loading_bar");
  g.loadingEnd = factory.LoadNamedNode("a13_loading_end");
  g.loadingText = qelt_engine::GetTextNode("nt_a13_loading");
  g.pressText = qelt_engine::GetTextNode("nt_a13_press");
  for (NodeHandle& logo : g.logos) logo.reset();
  for (int n = 1; n <= g.logoCount; ++n)
    g.logos[n - 1] = factory.LoadNamedNode((boost::format("a13_logo_%1%") % n).str());

  const qelt_engine::Sprite& bar = g.loading->GetSprite();
  // Measured before RenderLoadingBar changes the sprite's rectangle; each later cut is worked out
  // from these full values.
  g.barWidth = static_cast<int>(bar.GetWidth());
  g.barHeight = static_cast<int>(bar.GetHeight());
  g.barX = bar.GetX();
  g.barY = bar.GetY();
  ReadSettings();
}

void Open() {
  OpenScreen(ScreenId::Logo);
  Build();
  loadingPhase = false;
  g.ready = false;
  g.readyMs = 0;
  LoadingProgress = 0;
  g.logosDone = false;
  g.logoIndex = 0;
  LoadLogoFx();
  // Build must have run by now, since it decides logoPhase. loadingPhase stays false here, so no
  // loading step runs yet.
  StartTransition(logoPhase ? TransitionId::LogosIn : TransitionId::LoadingIn);
}

void Input() {
  if (IsTransitionRunning()) return;
  if (logoPhase) {
    // A skip acts on the running effect and leaves the logo index alone; after logosDone it does
    // nothing.
    if (!g.logosDone && KeySkip.IsReleased()) g.logoFx.SetPause(kSkipHoldMs, 0.0f);
    return;
  }
  if (g.ready && KeySkip.IsReleased()) {
    qelt_engine::Sound::Play("menu_up");
    Leave();
  }
}

void Update() {
  if (IsTransitionRunning()) return;
  if (logoPhase) {
    UpdateLogos();
  } else if (loadingPhase) {
    LoadingStep();
    // Tested right after the step, so the loading finishes in the same frame in which the counter
    // reaches its end value.
    if (LoadingProgress == kLoadingDone) FinishLoading();
  } else if (g.ready) {
    g.readyMs += qelt_engine::GetFrameDeltaMs();
    if (g.timeGo < g.readyMs) {
      // Zeroed before leaving, so the full time must pass again before this branch could call
      // Leave a second time.
      g.readyMs = 0;
      Leave();
    }
  }
}

void Render() {
  if (logoPhase) {
    RenderLogos();
    return;
  }
  Draw(g.back);
  Draw(g.live);
  Draw(g.loadingBar);
  if (loadingPhase && !g.ready) {
    RenderLoadingBar();
  } else if (g.ready) {
    Draw(g.loading);
    Draw(g.loadingText);
    Draw(g.pressText);
  } else {
    // Neither loading nor ready, as after an Open without logos until loadingPhase is set: the
    // text shows without the fill.
    Draw(g.loadingText);
  }
}

void Leave() {
  const int active = ProfileList.active_num;
  // The range is checked before the name is read; an active number outside the list, such as -1,
  // counts as named and leads to the main menu.
  const bool unnamed =
      active >= 0 && active < kProfileEntries && IsTempProfileName(ProfileList.name[active]);
  StartTransition(unnamed ? TransitionId::LoadingToIntro : TransitionId::LoadingToMenu);
}

void Close() {
  ReleaseGroups();
  qelt_engine::ClearScene();
  CloseScreen(ScreenId::Logo);
  // Nothing draws them any more; the screen opens once.
  g.back.reset();
  g.live.reset();
  g.loadingBar.reset();
  g.loadingEnd.reset();
  g.loading.reset();
  g.loadingText.reset();
  g.pressText.reset();
  for (NodeHandle& logo : g.logos) logo.reset();
}

void ReleaseGroups() {
  for (const char* group : kGroups) qelt_engine::ResourceManager::UnloadGroup(group);
}

int LogoCount() { return g.logoCount; }
int LogoIndex() { return g.logoIndex; }
bool LogosDone() { return g.logosDone; }
bool IsReady() { return g.ready; }

void ResetForTests() {
  // Clears only this file's state; LoadingProgress and the resource groups are left as they are.
  g = IntroState();
  logoPhase = false;
  loadingPhase = false;
}

}  // namespace tolvarin::_A13_INTRO
