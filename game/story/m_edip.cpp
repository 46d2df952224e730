#include "game/story/m_edip.h"

namespace tolvarin::_M_EDIP {

void Init() {}
void Input() {}
void Update() {}
void Render() {}
void RenderSpeechWindow() {}
void RenderCoverText() {}
void Reset() {}
void ResetOnMapReset() {}

}  // namespace tolvarin::_M_EDIP
