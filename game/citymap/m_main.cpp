#include "game/citymap/m_main.h"

#include "game/shell/screens.h"

namespace tolvarin {

MapController _M_MAIN;

void MapController::Init() { initialised_ = true; }
void MapController::Open() { OpenScreen(ScreenId::CityMap); }
void MapController::Close() { CloseScreen(ScreenId::CityMap); }
void MapController::Reset() {}
void MapController::Input() {}
void MapController::Update() {}
void MapController::Render() {}

}  // namespace tolvarin
