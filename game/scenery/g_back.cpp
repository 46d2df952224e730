#include "game/scenery/g_back.h"

#include "game/shell/call_log.h"

namespace tolvarin::_G_BACK {
namespace {

std::string g_name;
int g_scenario = 0;

}  // namespace

void Load(const std::string& name, int scenario) {
  CallLog::Record("_G_BACK::Load", name + ", " + std::to_string(scenario));
  g_name = name;
  g_scenario = scenario;
}

void Unload() {
  CallLog::Record("_G_BACK::Unload");
  g_name.clear();
  g_scenario = 0;
}

void Input() {}
void Update() {}
void Render() {}

const std::string& LoadedName() { return g_name; }
int LoadedScenario() { return g_scenario; }
void ResetForTests() {
  g_name.clear();
  g_scenario = 0;
}

}  // namespace tolvarin::_G_BACK
