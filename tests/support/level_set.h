// The default data's level set as the game lists it: every level of the eight chapters' lists
// (basic, reserve, extra, final) with the place a profile's progress gives it, then the castle
// levels, which the hero mode starts by their file. Read from the started game's levels_levels
// and levels_mode.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/profile/player_profile.h"

namespace qelt_test {

struct LevelRef {
  std::string file;
  int chapter = 0;
  std::string list;
  int num = 0;
  bool castle = false;
};

inline std::vector<LevelRef> DefaultLevelSet() {
  using namespace tolvarin;
  std::vector<LevelRef> levels;
  const DataReader chapters = DataReader::Global(GameLua(), "levels_levels", "levels.lua");
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    const DataReader set = chapters.Sub("chapter_" + std::to_string(chapter + 1));
    for (const char* list : {"level_basic", "level_reserve", "level_extra", "level_final"}) {
      const DataReader rows = set.Sub(list);
      for (int n = 0; n < rows.Length(); ++n)
        levels.push_back({rows.Sub(n + 1).Text(1), chapter, list, n, false});
    }
  }
  for (const std::string& file : DataReader::Global(GameLua(), "levels_mode", "levels.lua").Keys())
    if (file.rfind("level_castle", 0) == 0) levels.push_back({file, 0, "", 0, true});
  return levels;
}

// The profile's progress (or the castle flag) pointed at the level, so that the next start of a
// level plays it.
inline void PointTheProfileAt(const LevelRef& level) {
  using namespace tolvarin;
  CurrentLevel.castle = level.castle;
  CurrentLevel.castle_file = level.castle ? level.file : "";
  CurrentProfile.chapter = level.chapter;
  CurrentProfile.level_type = level.list;
  CurrentProfile.level_num = level.num;
}

// What the level has reached or paid since its start, as its HUD and the profile hold it: a task
// reached, score or gold on the timer panel (to count up, or counted), the profile's score or gold
// moved, the win asked for. "" while it has paid nothing.
inline std::string LevelEarnings() {
  using namespace tolvarin;
  namespace T = _G_INT_TIMER;
  std::ostringstream out;
  for (int i = 0; i < kTaskSlots; ++i) {
    const _G_INT_TASK_SLOT& s = _G_INT_TASK::slots[static_cast<std::size_t>(i)];
    if (_G_INT_TASK::present[static_cast<std::size_t>(i)] && (s.completing || s.completed))
      out << "task " << i + 1 << " reached (" << s.progress << "/" << s.target << "); ";
  }
  if (T::score != 0 || T::score_number != 0) out << "score " << T::score + T::score_number << "; ";
  if (T::gold != 0 || T::gold_number != 0) out << "gold " << T::gold + T::gold_number << "; ";
  if (CurrentProfile.score != CurrentLevel.start_score ||
      CurrentProfile.gold != CurrentLevel.start_gold)
    out << "the profile's score " << CurrentProfile.score << " and gold " << CurrentProfile.gold
        << " (at the start " << CurrentLevel.start_score << " and " << CurrentLevel.start_gold
        << "); ";
  if (_G_GAME::win_requested || _G_GAME::won) out << "the win asked for; ";
  return out.str();
}

}  // namespace qelt_test
