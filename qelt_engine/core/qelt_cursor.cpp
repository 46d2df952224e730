/*
 * Keeps a stack of cursor entries and shows the top one, as a picture under a single scene node or
 * as a system cursor. Push turns a Lua descriptor into an entry for PushEntry; PushEntry and Pop
 * both empty the node, change the stack, attach the new top's picture and then choose the kind to
 * show. Update runs each frame to move the node to the mouse and put it back into the scene if
 * needed. The choice of kind rests on EngineSettings.custom_cursor, which UseSystemCursor can
 * change, and on the top entry's force_custom.
 */
#include "qelt_engine/core/qelt_cursor.h"

#include <boost/format.hpp>
#include <deque>
#include <unordered_map>
#include <utility>

#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace qelt_engine {
namespace CursorStack {
namespace {

const char* const kModule = "qelt_cursor";

struct CursorState {
  NodeHandle node;
  std::deque<CursorEntry> stack;
  std::unordered_map<std::string, int> icons = std::unordered_map<std::string, int>(100);
};

CursorState g;

// The node is made by Init; a caller that comes first still finds one.
Node& CursorNode() {
  if (!g.node) {
    g.node = Node::CreateEmpty();
    g.node->SetLayer(kCursorLayer, false);
  }
  return *g.node;
}

void SetHideMouse(bool hide) {
  if (platform::HGE* hge = Core::GetHge()) hge->System_SetStateBool(platform::HGE_HIDEMOUSE, hide);
}

void ShowCustom() {
  CursorNode().SetVisible(true);
  platform::os::SetNoCursor();
  SetHideMouse(true);
}

void ShowSystem(int id) {
  CursorNode().SetVisible(false);
  platform::os::SetSystemCursor(id);
  SetHideMouse(false);
}

// After a push or a pop: the top entry decides, and forcing the custom kind wins.
void ShowTop() {
  // The stack must not be empty, since back() on an empty deque is undefined: PushEntry has just
  // added an entry and Pop leaves at least one.
  const CursorEntry& top = g.stack.back();
  if (EngineSettings.custom_cursor) {
    ShowCustom();
  } else {
    ShowSystem(top.system_cursor_id);
  }
  if (top.force_custom) ShowCustom();
}

// Expects the cursor node to be emptied first; otherwise the previous picture would stay beside
// the new one.
void TakeTopNode() {
  Node& node = CursorNode();
  node.AddChild(g.stack.back().node, true);
  node.SetLayer(kCursorLayer, true);
}

}  // namespace

void Init() {
  // Init belongs before the first push: it puts a new node in g.node, and pictures attached to an
  // earlier node are not carried over.
  g.node = Node::CreateEmpty();
  g.node->SetLayer(kCursorLayer, false);
  static const std::pair<const char*, int> kIcons[] = {
      {"appstarting", platform::os::kCursorAppStarting},
      {"arrow", platform::os::kCursorArrow},
      {"cross", platform::os::kCursorCross},
      {"hand", platform::os::kCursorHand},
      {"help", platform::os::kCursorHelp},
      {"ibeam", platform::os::kCursorIBeam},
      {"uparrow", platform::os::kCursorUpArrow},
      {"no", platform::os::kCursorNo},
      {"sizeall", platform::os::kCursorSizeAll},
      {"sizenesw", platform::os::kCursorSizeNesw},
      {"sizens", platform::os::kCursorSizeNs},
      {"sizenwse", platform::os::kCursorSizeNwse},
      {"sizewe", platform::os::kCursorSizeWe},
      {"wait", platform::os::kCursorWait},
  };
  for (const auto& icon : kIcons) RegisterSystemCursorIcon(icon.first, icon.second);
}

void RegisterSystemCursorIcon(const std::string& name, int id) {
  if (!g.icons.emplace(name, id).second) {
    LogF(LogLevel::Warning, kModule, __LINE__,
         boost::format("RegisterSystemCursorIcon : cursor [%1%] already registerd") % name);
  }
}

int FindSystemCursorIcon(const std::string& name) {
  const auto it = g.icons.find(name);
  return it == g.icons.end() ? kArrowId : it->second;
}

void Push(const std::string& name) {
  CursorEntry entry;
  {
    // The enclosing block ends the lifetime of these Lua values before PushEntry runs.
    const Lua::StackValue cursors = Lua::State::Instance().GetGlobal("CURSOR");
    const bool found = cursors.IsTable() && cursors[name].IsTable();
    if (!found) {
      LogF(LogLevel::Error, kModule, __LINE__,
           boost::format("cursor descriptor [%1%] not found") % name);
      return;
    }
    const Lua::StackValue descriptor = cursors[name];
    const std::string node_name = descriptor["node"].ToString();
    entry.system_cursor_id = FindSystemCursorIcon(descriptor["system_icon"].ToString());
    entry.force_custom = descriptor["force_custom"].ToBool();
    entry.node = NodeFactory::Instance().LoadNamedNode(node_name);
  }
  PushEntry(entry);
}

void PushEntry(const CursorEntry& entry) {
  CursorNode().RemoveAllChildren(true);
  g.stack.push_back(entry);
  TakeTopNode();
  ShowTop();
}

void Pop() {
  // With two entries the top goes and the bottom one shows again; a further call finds one entry
  // and returns.
  if (g.stack.size() < 2) return;
  CursorNode().RemoveAllChildren(true);
  g.stack.pop_back();
  TakeTopNode();
  ShowTop();
}

void UseSystemCursor(bool system, bool remember, int system_cursor_id) {
  if (system) {
    ShowSystem(system_cursor_id);
  } else {
    ShowCustom();
  }
  // Without remember the choice is temporary: the next push or pop lets ShowTop decide by
  // custom_cursor and force_custom again.
  if (remember) EngineSettings.custom_cursor = !system;
}

bool UsesSystemCursor() {
  return !EngineSettings.custom_cursor && (g.stack.empty() || !g.stack.back().force_custom);
}

void Update() {
  // Called for its side effect: g.node is used directly below and must exist, even if Init has not
  // run.
  CursorNode();
  const hgeVector mouse = Input::GetMousePos();
  g.node->SetPosition(mouse.x, mouse.y, true);
  if (!g.node->IsInScene()) AddToScene(g.node, true, true);
  if (UsesSystemCursor())
    platform::os::SetSystemCursor(g.stack.empty() ? kArrowId : g.stack.back().system_cursor_id);
}

const NodeHandle& GetCursorNode() {
  CursorNode();
  return g.node;
}

int GetDepth() { return static_cast<int>(g.stack.size()); }

// The pointer goes into the deque: later pushes leave it valid, but popping that entry does not.
const CursorEntry* GetTop() { return g.stack.empty() ? nullptr : &g.stack.back(); }

void ResetForTests() { g = CursorState(); }

}  // namespace CursorStack
}  // namespace qelt_engine
