/*
 * Keeps the current background's name, scenario and picture in globals that Load replaces and
 * Unload clears; Render draws the picture when there is one.
 */
#include "game/scenery/g_back.h"

#include "game/shell/call_log.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::_G_BACK {
namespace {

std::string g_name;
int g_scenario = 0;
qelt_engine::NodeHandle g_picture;

}  // namespace

void Load(const std::string& name, int scenario) {
  CallLog::Record("_G_BACK::Load", name + ", " + std::to_string(scenario));
  g_name = name;
  g_scenario = scenario;
  // An empty name leaves no picture, so Render draws nothing. The assignment also drops the handle
  // of the previous background.
  g_picture = name.empty() ? nullptr : qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void Unload() {
  CallLog::Record("_G_BACK::Unload");
  g_name.clear();
  g_scenario = 0;
  g_picture.reset();
}

void Input() {}
void Update() {}
void Render() {
  if (g_picture) qelt_engine::UpdateAndDrawTree(g_picture);
}

const std::string& LoadedName() { return g_name; }
int LoadedScenario() { return g_scenario; }
void ResetForTests() {
  g_name.clear();
  g_scenario = 0;
  g_picture.reset();
}

}  // namespace tolvarin::_G_BACK
