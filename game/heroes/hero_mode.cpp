/*
 * Open loads the picture groups and builds the whole show into one object, g; Input, Update and
 * Render work on it each frame until Release drops it. While g is null, Update and Render do
 * nothing and Input still answers the cancel key. Clicks add copies of a sparkle to a pool, and a
 * finished bolt is replaced after a pause.
 */
#include "game/heroes/hero_mode.h"

#include <memory>

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/base/node_pool.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/heroes/castle.h"
#include "game/ui/hover_hints.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_lightning_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"

namespace tolvarin::_A18_HEROMODE {

// While true, Input ignores the cancel key as well as clicks. Open clears it.
bool blocked = false;

namespace {

using qelt_engine::NodeHandle;

const char* const kGroup = "18";
// The demos' own groups: the bolt needs its picture loaded before it is built, and the particle
// templates keep theirs across opens.
const char* const kDemoGroups[] = {"effects", "particles", "demo"};
// The hint interface of covernode.lua.
const char* const kHints = "a18_extra";
// Left of the bolt, which runs from (860, 40) down to (700, 560).
constexpr float kFlagX = 40.0f, kFlagY = 120.0f;
constexpr float kWaveX = 360.0f, kWaveY = 390.0f;
// On the sea below them, where its gold shows.
constexpr float kSparkleX = 360.0f, kSparkleY = 560.0f;
// Between the end of one bolt and the next.
constexpr int kBoltPauseMs = 1200;

// boltPauseMs counts the time since the present bolt ended.
struct Show {
  NodeHandle back, flag, wave, sparkle, bolt, sparkleSource;
  NodePool pool;
  CoverManager hints;
  int boltPauseMs = 0;
};
std::unique_ptr<Show> g;

NodeHandle Load(const char* name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void Draw(const NodeHandle& node) {
  if (node) qelt_engine::UpdateAndDrawTree(node);
}

// A missing node or one of another type counts as done, so Update simply loads a new bolt after
// the pause.
bool IsBoltDone(const NodeHandle& bolt) {
  const auto lightning = std::dynamic_pointer_cast<qelt_engine::LightningNode>(bolt);
  return !lightning || lightning->GetState() == qelt_engine::kLightningDone;
}

// Groups come first, as the nodes need their pictures.
void Build() {
  qelt_engine::ResourceManager::LoadGroup(kGroup);
  for (const char* group : kDemoGroups) qelt_engine::ResourceManager::LoadGroup(group);
  g = std::make_unique<Show>();
  g->back = Load("a18_back");
  g->flag = Load("demo_flag");
  g->flag->SetPosition(kFlagX, kFlagY, true);
  g->wave = Load("demo_wave_text");
  g->wave->SetPosition(kWaveX, kWaveY, true);
  g->sparkle = Load("demo_sparkle");
  g->sparkle->SetPosition(kSparkleX, kSparkleY, true);
  g->bolt = Load("demo_lightning");
  g->sparkleSource = Load("pool_sparkle");
  g->hints.Load(kHints);
}

}  // namespace

void Input() {
  if (blocked) return;
  // Checked before g, so the player can leave even when no show is held.
  if (KeyCancel.IsReleased()) {
    StartTransition(TransitionId::HeroModeToMenu);
    return;
  }
  if (!g) return;
  g->hints.Input();
  if (KeyClick.IsPressed()) {
    const qelt_engine::hgeVector mouse = qelt_engine::Input::GetMousePos();
    // The source is never drawn itself; it is moved to the mouse and then cloned, so the copy
    // starts there.
    g->sparkleSource->SetPosition(mouse.x, mouse.y, true);
    g->pool.AddClone(g->sparkleSource);
  }
}

void Update() {
  if (!g || !IsBoltDone(g->bolt)) return;
  // Time adds up only once the bolt is done. At 16 ms a frame, the 75th frame reaches 1200 and
  // loads the next one.
  g->boltPauseMs += qelt_engine::GetFrameDeltaMs();
  if (g->boltPauseMs < kBoltPauseMs) return;
  g->boltPauseMs = 0;
  // A new bolt of a new shape between the same two points.
  g->bolt = Load("demo_lightning");
}

void Render() {
  if (!g) return;
  // Drawn back to front: the backdrop first, the hints over everything.
  Draw(g->back);
  Draw(g->flag);
  Draw(g->wave);
  Draw(g->sparkle);
  Draw(g->bolt);
  g->pool.Render();
  g->hints.Render();
}

// The mode is only logged; the show is the same for each.
void Open(int mode) {
  CallLog::Scope log("_A18_HEROMODE::Open", mode);
  OpenScreen(ScreenId::HeroMode);
  blocked = false;
  Build();
}
void Close() {
  CallLog::Scope log("_A18_HEROMODE::Close");
  CloseScreen(ScreenId::HeroMode);
  Release();
  _A26_CASTLE::Close();
}
void PlayExtraLevel() { CallLog::Record("_A18_HEROMODE::PlayExtraLevel"); }

bool IsShowHeldForTests() { return g != nullptr; }

// Does nothing without a show, so a second call, say at shutdown after Close, doesn't unload the
// groups again. The nodes go before the pictures they use.
void Release() {
  if (!g) return;
  g.reset();
  qelt_engine::ResourceManager::UnloadGroup(kGroup);
  for (const char* group : kDemoGroups) qelt_engine::ResourceManager::UnloadGroup(group);
}

void ResetForTests() {
  Release();
  blocked = false;
}

}  // namespace tolvarin::_A18_HEROMODE
