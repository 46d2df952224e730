#include "game/screens/a47_buildinfo.h"

namespace tolvarin::_A47_BUILDINFO {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A47_BUILDINFO
