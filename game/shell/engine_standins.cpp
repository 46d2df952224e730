#include "game/shell/engine_standins.h"

#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::standin {
namespace {

struct State {
  bool system_cursor = true;
  int depth = 0;
  std::string top;
  bool covered = false;
  std::string text;
};
State g;

}  // namespace

namespace CursorStack {

void UseSystemCursor(bool system, bool, int) { g.system_cursor = system; }
bool UsesSystemCursor() { return g.system_cursor; }
void Push(const std::string& name) {
  ++g.depth;
  g.top = name;
}
int GetDepth() { return g.depth; }
const std::string& TopName() { return g.top; }

}  // namespace CursorStack

namespace Gui {

bool IsButtonCovered() { return g.covered; }
void SetButtonCovered(bool covered) { g.covered = covered; }

}  // namespace Gui

qelt_engine::NodeHandle GetTextNode(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void SetText(const qelt_engine::NodeHandle&, const std::string& text) { g.text = text; }
const std::string& LastSetText() { return g.text; }

void ResetForTests() { g = State(); }

}  // namespace tolvarin::standin
