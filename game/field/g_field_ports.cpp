#include "game/field/g_field_ports.h"

#include "game/level/current_level.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_start.h"
#include "game/shell/timers.h"

namespace tolvarin {

int GameFieldHud::TurnsLeft() const { return _G_INT_TIMER::turns_left; }
std::string GameFieldHud::LevelFile() const { return CurrentLevel.file; }
std::string GameFieldHud::LevelMode() const { return CurrentLevel.mode; }
bool GameFieldHud::BonusLevelCollapse() const { return DebugFlags.is_bonus_level_collapse; }

int GameFieldRandom::RandomBelow(int a, int b) { return tolvarin::RandomBelow(a, b); }

}  // namespace tolvarin
