// The disaster scenes over the city map, _M_CRASH. STAND-IN: the calls the city map makes, each
// doing nothing (the story's Add and Clear are recorded), and a running flag that nothing but tests
// sets; the scenes come with the story.
#pragma once

#include <string>

namespace tolvarin::_M_CRASH {

void Init();
// A disaster scene runs over the city.
bool IsRunning();
void Update();
void Render();
void ResetEffects();
// Every running and waiting effect dropped.
void Clear();
// A disaster effect (a CrashEffectName) that starts after tout ms.
void Add(const std::string& name, int tout);
// The rain and wind loops of running scenes.
void StopLoopSounds();

void SetRunningForTests(bool running);

}  // namespace tolvarin::_M_CRASH
