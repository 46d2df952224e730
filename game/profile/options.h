// The player's options: volumes, the cursor choice and a mouse speed, kept in options.lua.
//
// Every player profile carries its own copy of the volumes and the cursor choice; loading a profile
// replaces the values read here (player_profile.h). The file stores the mouse speed as its level
// 1..10, so a speed that is none of the ten levels is saved as level 1.
#pragma once

#include <string>

namespace tolvarin {

struct OptionsRecord {
  int sound_volume = 50;  // 0..100
  int music_volume = 50;  // 0..100
  float mouse_speed = 2.0f;
  bool is_cursor_system = true;  // the system arrow instead of the game's cursor node
};
extern OptionsRecord Options;

constexpr int kMouseLevels = 10;

// The speed of mouse_sen 1..10; 0 for any other level.
float MouseSpeedOfLevel(int level);
// The level whose speed equals the speed exactly; 1 when none does.
int MouseLevelOfSpeed(float speed);

void SetDefaultOptions();
// Reads options.lua over Options; a missing or failing file, or a value out of range, keeps what
// was there. A failing file is logged and kept aside as options.lua.damaged.
void LoadOptions();
void SaveOptions();

// The text of options.lua for these options.
std::string OptionsText(const OptionsRecord& options);

}  // namespace tolvarin
