// The guide of the city map, _M_EDIP. STAND-IN: the calls the story makes (recorded), the calls the
// city map makes each frame and at its resets, and the map events the menus and the buildings tell
// him, each doing nothing but the one-time read of his restoration quest; the guide and his speech
// window come with the story.
#pragma once

#include <string>

namespace tolvarin::_M_EDIP {

// Reads quest_for_restore of m_edip.lua.
void Init();
void Input();
void Update();
// Queues the guide's nodes into the map's draw queue.
void Render();
// The guide's speech window ("m_edip_dtext_main"), drawn after the disaster scenes.
void RenderSpeechWindow();
void RenderCoverText();
void Reset();
void ResetOnMapReset();
// A named map event ("welcome", "olive", ... or a building's name); restored: that building
// stands restored.
void OnMapEvent(const std::string& event, bool restored);

// The quest the guide runs when a building's construction starts; empty before Init.
const std::string& QuestForRestore();
void RunQuest(const std::string& quest);
void Interrupt();
void ChooseBehaviour();
// The behaviour lists of a save point (m_event_edip.lua).
void ApplySavePoint(const std::string& name);
void ClearPriorityQuests();
void SayInstantText(const std::string& textName);

void ResetForTests();

}  // namespace tolvarin::_M_EDIP
