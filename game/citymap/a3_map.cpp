#include "game/citymap/a3_map.h"

namespace tolvarin::_A3_MAP {

bool danger = false;

}  // namespace tolvarin::_A3_MAP
