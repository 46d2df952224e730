/*
 * Provides the entry points of _M_OLIVE, all with empty bodies.
 */
#include "game/citymap/m_olive.h"

namespace tolvarin::_M_OLIVE {

void Init() {}
void Input() {}
void Render() {}
void RenderCoverText() {}
void Refresh() {}
void Reset() {}

}  // namespace tolvarin::_M_OLIVE
