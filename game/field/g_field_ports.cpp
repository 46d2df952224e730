/*
 * Answers the field's questions about the level, the player's profile and the remaining turns from
 * the game's global state and its Lua tables. Each call reads the current values and keeps
 * nothing, so a change of level shows at the next call. Random numbers are passed on to the shared
 * generator.
 */
#include "game/field/g_field_ports.h"

#include "game/level/current_level.h"
#include "game/level/g_int_timer.h"
#include "game/shell/data_reader.h"
#include "game/shell/game_start.h"
#include "game/shell/player_profile.h"
#include "game/shell/timers.h"

namespace tolvarin {

int GameFieldHud::TurnsLeft() const { return _G_INT_TIMER::turns_left; }
std::string GameFieldHud::LevelFile() const { return CurrentLevel.file; }
std::string GameFieldHud::LevelMode() const { return CurrentLevel.mode; }
bool GameFieldHud::BonusLevelCollapse() const { return DebugFlags.is_bonus_level_collapse; }

GemNaming GameFieldHud::Gems() const {
  GemNaming g;
  g.crash = CurrentLevel.mode == "crash";
  g.castle = CurrentLevel.castle;
  g.firstLevel = CurrentProfile.chapter == 0 && CurrentProfile.level_common == 1;
  if (g.crash) {
    const DataReader parts = DataReader::Global(GameLua(), "levels_crash", "qelt_game.lua")
                                 .Sub(CurrentLevel.file)
                                 .Sub("gamefield_part_node");
    // Lua lists count from 1, so the last index is Length() itself.
    for (int i = 1; i <= parts.Length(); ++i) g.crashParts.push_back(parts.Text(i));
  }
  return g;
}

// The list holds its pair count first and the pairs after it: k = 0 reads entries 2 and 3, k = 1
// reads 4 and 5. At most 176 pairs are taken, whatever count the data gives.
FieldAppearance GameFieldHud::Appearance() const {
  FieldAppearance a;
  const DataReader table = DataReader::Global(GameLua(), "levels_fieldappear", "qelt_game.lua");
  a.tileTimeMs = table.Int("time_do_poyavlenie_tile");
  const DataReader list = table.Sub(CurrentLevel.file).Sub(1);
  const int n = list.Int(1);
  for (int k = 0; k < n && k < 176; ++k)
    a.origins.push_back({list.Int(2 * k + 2), list.Int(2 * k + 3)});
  return a;
}

// STAND-IN: white until the backgrounds of the default data name their "border_color".
bool GameFieldHud::BorderColour(std::uint32_t* argb) const {
  *argb = 0xffffffffu;
  return true;
}

// Without the namespace qualifier the name would find this method and call itself without end.
int GameFieldRandom::RandomBelow(int a, int b) { return tolvarin::RandomBelow(a, b); }

}  // namespace tolvarin
