#include "game/minigames/g_game_ispy.h"

namespace tolvarin::_G_GAME_ISPY {

std::string hero_name;

}  // namespace tolvarin::_G_GAME_ISPY
