// The level background manager. STAND-IN: it remembers which background and scenario the level
// asked for, records its calls and draws the NODES picture named like the background; the
// backgrounds come with the scenery.
#pragma once

#include <string>

namespace tolvarin::_G_BACK {

// The previous background unloaded, the named one loaded with that scenario.
void Load(const std::string& name, int scenario);
void Unload();
void Input();
void Update();
void Render();

// The background and scenario of the last Load; empty and 0 after Unload.
const std::string& LoadedName();
int LoadedScenario();
void ResetForTests();

}  // namespace tolvarin::_G_BACK
