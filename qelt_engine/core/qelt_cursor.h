// The mouse pointer: a system cursor, or a custom picture drawn as a scene node that follows the
// mouse. Cursors are named in the Lua table CURSOR and kept on a stack whose top is shown.
//
// Rules easy to break:
// - Which kind shows follows EngineSettings.custom_cursor, except that a top entry with
//   force_custom always shows its node.
// - The bottom entry is never popped, and entries below the top keep their nodes alive.
// - The cursor node stays in the Scene on layer 10000; a cleared Scene gets it back (with its
//   subtree) at the next Update.
// - While the system kind is in use, Update sets the system cursor every frame, so it stays what
//   the stack says whatever else set one.
#pragma once

#include <string>

#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {

struct CursorEntry {
  NodeHandle node;               // the custom picture
  int system_cursor_id = 32512;  // the arrow unless the entry named a registered icon
  bool force_custom = false;     // drawn as a node even when custom_cursor is off
};

namespace CursorStack {

constexpr int kCursorLayer = 10000;
constexpr int kArrowId = 32512;

// Makes the cursor node and registers the system cursor names.
void Init();
// A name already registered keeps its first id (with a Warning line).
void RegisterSystemCursorIcon(const std::string& name, int id);
// The id registered for a name; the arrow for a name that is not.
int FindSystemCursorIcon(const std::string& name);

// CURSOR[name] made into an entry and pushed; an Error line and no change when there is none.
void Push(const std::string& name);
void PushEntry(const CursorEntry& entry);
// Does nothing below two entries.
void Pop();
// system: the system cursor id shows and the node hides; otherwise the node shows. With remember,
// custom_cursor becomes !system (and is saved with the settings).
void UseSystemCursor(bool system, bool remember, int system_cursor_id);
bool UsesSystemCursor();
// Once per frame, after the input snapshot.
void Update();

const NodeHandle& GetCursorNode();
int GetDepth();
// Null when the stack is empty.
const CursorEntry* GetTop();

// An empty stack, no registered names and no cursor node, as before Init.
void ResetForTests();

}  // namespace CursorStack
}  // namespace qelt_engine
