#include "game/screens/a18_heromode.h"

#include "game/screens/a26_castle.h"
#include "game/shell/screens.h"

namespace tolvarin::_A18_HEROMODE {

void Input() {}
void Update() {}
void Render() {}

void Open(int) { OpenScreen(ScreenId::HeroMode); }
void Close() {
  CloseScreen(ScreenId::HeroMode);
  _A26_CASTLE::Close();
}

}  // namespace tolvarin::_A18_HEROMODE
