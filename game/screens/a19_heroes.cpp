#include "game/screens/a19_heroes.h"

#include "game/shell/screens.h"

namespace tolvarin::_A19_HEROES {

void Input() {}
void Update() {}
void Render() {}

void Open() { OpenScreen(ScreenId::HeroGallery); }
void Close() { CloseScreen(ScreenId::HeroGallery); }

}  // namespace tolvarin::_A19_HEROES
