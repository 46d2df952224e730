#include "game/screens/a26_castle.h"

#include "game/shell/screens.h"

namespace tolvarin::_A26_CASTLE {

void Input() {}
void Update() {}
void Render() {}

void Close() { CloseScreen(ScreenId::Castle); }

}  // namespace tolvarin::_A26_CASTLE
