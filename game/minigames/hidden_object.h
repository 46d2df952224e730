// The hidden-object level. STAND-IN: the hero of the running level, which a transition hands
// to the hero-opened window; the level comes with the mini-games.
#pragma once

#include <string>

namespace tolvarin::_G_GAME_ISPY {

// hero_name of the running hidden-object level's file.
extern std::string hero_name;

// STAND-IN: records the call; starts the hidden-object level already run into CurrentLevel.lua.
void Start();
// STAND-IN: each records the call; the level screen's steps of a hidden-object level.
void Input();
void Update();
void Render();
void Close();
// STAND-IN: each records the call; the level's item menu slides out while the in-game menu is
// open, and back in when it closes.
void HideMenu();
void ShowMenu();

}  // namespace tolvarin::_G_GAME_ISPY
