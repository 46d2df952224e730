// STAND-INS for engine services that are still being built: the cursor stack, the GUI's
// button-covered flag and the typed text-node lookup with its SetText. This is the one place the
// game reaches them; each keeps the engine's name and arguments, so that when a service lands its
// callers switch to it by including the engine's header in place of this one.
//
// They remember what they were asked, so that tests can see it; none of them draws or shows
// anything.
#pragma once

#include <string>

#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::standin {

namespace CursorStack {

constexpr int kArrowId = 32512;

void UseSystemCursor(bool system, bool remember, int system_cursor_id);
bool UsesSystemCursor();
void Push(const std::string& name);
int GetDepth();
// The name pushed last; empty before the first push.
const std::string& TopName();

}  // namespace CursorStack

namespace Gui {

bool IsButtonCovered();
void SetButtonCovered(bool covered);

}  // namespace Gui

// NODES[name] (any type until the text node exists).
qelt_engine::NodeHandle GetTextNode(const std::string& name);
// Remembers the text; nothing is drawn.
void SetText(const qelt_engine::NodeHandle& node, const std::string& text);
const std::string& LastSetText();

// Everything forgotten, as before start-up.
void ResetForTests();

}  // namespace tolvarin::standin
