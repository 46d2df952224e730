#include "game/citymap/m_main.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin {

MapController _M_MAIN;

void MapController::Init() { initialised_ = true; }
void MapController::Open() {
  CallLog::Scope log("_M_MAIN::Open");
  OpenScreen(ScreenId::CityMap);
}
void MapController::Close() {
  CallLog::Scope log("_M_MAIN::Close");
  CloseScreen(ScreenId::CityMap);
}
void MapController::Reset() { CallLog::Record("_M_MAIN::Reset"); }
void MapController::Input() {}
void MapController::Update() {}
void MapController::Render() {}

}  // namespace tolvarin
