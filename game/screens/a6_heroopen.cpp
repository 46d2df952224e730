#include "game/screens/a6_heroopen.h"

#include "game/shell/screens.h"

namespace tolvarin::_A6_HEROOPEN {

void Input() {}
void Update() {}
void Render() {}

void Open(const std::string&) { OpenScreen(ScreenId::Heroes); }
void Close() { CloseScreen(ScreenId::Heroes); }

}  // namespace tolvarin::_A6_HEROOPEN
