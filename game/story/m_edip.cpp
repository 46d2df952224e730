#include "game/story/m_edip.h"

#include "game/shell/call_log.h"

namespace tolvarin::_M_EDIP {

void Init() {}
void Input() {}
void Update() {}
void Render() {}
void RenderSpeechWindow() {}
void RenderCoverText() {}
void Reset() {}
void ResetOnMapReset() {}
void OnMapEvent(const std::string& event, bool) { CallLog::Record("_M_EDIP::OnMapEvent", event); }

}  // namespace tolvarin::_M_EDIP
