/*
 * Runs the help overlay on two flags, one raised while it appears and one while it closes. Open
 * loads the nodes and holds the HUD and the map, Input does nothing while either flag is up, and
 * Hide starts the closing. Update waits for the screen node's effect and, once a closing has
 * ended, gives the HUD and the map back.
 */
#include "game/city/map_help.h"

#include <string>

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/profile/player_profile.h"
#include "game/ui/dialog.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::_A43_HELP {
namespace {

using qelt_engine::NodeHandle;

constexpr int kLastChapter = 7;

HelpNodes g_nodes;
bool g_appearing = false;
bool g_closing = false;

NodeHandle Load(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

// An effect the data lacks would never end; without one the node has ended at once.
void StartFx(const NodeHandle& node, const char* fx) { StartWindowFx(node, fx); }

}  // namespace

void Open() {
  CallLog::Scope log("_A43_HELP::Open");
  OpenScreen(ScreenId::MenuOverlay);
  _M_MAIN.CloseSpeechWindows();
  HelpNodes& n = g_nodes;
  n.screen = Load("a43_screen");
  StartFx(n.screen, "a43_app");
  // The first block tells of the last chapter and of disasters in words of its own; while the buy
  // strip is withheld its block is left out.
  const bool other_first = CurrentProfile.chapter == kLastChapter || _A3_MAP::danger;
  const std::array<std::string, 4> names{
      {other_first ? "a43_text_11" : "a43_text_1", "a43_text_2", "a43_text_3", "a43_text_4"}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    n.blocks[i] = Load(names[i]);
    StartFx(n.blocks[i], "a43_block_app");
  }
  if (_A3_MAP::buyWithheld) {
    // g_nodes outlives a closing, so the slot is overwritten here; otherwise the text block of an
    // earlier opening would still be drawn.
    n.blocks[4] = Load("empty");
  } else {
    n.blocks[4] = Load("a43_text_5");
    StartFx(n.blocks[4], "a43_block_app");
  }
  g_appearing = true;
  g_closing = false;
  _A3_MAP::suspended = true;
  _M_MAIN.Disable();
}

void Input() {
  if (g_appearing || g_closing) return;
  if (KeyCancel.IsReleased() || KeyClick.IsReleased()) Hide();
}

void Hide() {
  g_closing = true;
  StartFx(g_nodes.screen, "a43_dis");
  for (const NodeHandle& block : g_nodes.blocks) StartFx(block, "a43_block_dis");
}

void Update() {
  if (!g_appearing && !g_closing) return;
  // Only the screen node is watched, so the blocks' effects don't hold up the closing.
  if (!qelt_engine::IsFxFinished(g_nodes.screen)) return;
  // Reached at the end of either effect: after the appearing one the overlay begins to take input,
  // after the closing one it goes on to release the map.
  g_appearing = false;
  if (!g_closing) return;
  g_closing = false;
  _A3_MAP::suspended = false;
  _M_MAIN.Enable();
  CloseScreen(ScreenId::MenuOverlay);
}

void Render() {
  if (g_nodes.screen) qelt_engine::UpdateAndDrawTree(g_nodes.screen);
  for (const NodeHandle& block : g_nodes.blocks)
    if (block) qelt_engine::UpdateAndDrawTree(block);
}

const HelpNodes& NodesForTests() { return g_nodes; }
bool IsBusyForTests() { return g_appearing || g_closing; }

void ResetForTests() {
  g_nodes = HelpNodes();
  g_appearing = false;
  g_closing = false;
}

}  // namespace tolvarin::_A43_HELP
