#include "game/screens/a5_options.h"

#include "game/shell/screens.h"

namespace tolvarin::_A5_OPTIONS {

void Input() {}
void Update() {}
void Render() {}

void Hide() { CloseScreen(ScreenId::Options); }

}  // namespace tolvarin::_A5_OPTIONS
