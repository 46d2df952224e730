// The game help window (screen 44). For now its page names, which the profile's new-game values
// need, and (STAND-IN) its handlers, which do nothing; the window itself comes with the level
// screens.
#pragma once

#include <string>

#include "game/base/screen_entry.h"

namespace tolvarin::_A44_GAMEHELP {

constexpr int kPageCount = 31;

// The help page id 0..30 of a page name such as "mode_normal" or "hero_athena"; 0 for a name that
// is no help page.
int PageId(const std::string& name);

void Input();
void Update();
void Render();

// STAND-IN: records the call; the window opens the pages that a44_gamehelp.open_level lists for
// the key (a level file, "any_puzzle_level" or "any_castle_level").
void OpenLevelPages(const std::string& key);

// STAND-IN: records the call; the window opens over the level or the in-game menu.
void Open();

inline constexpr ScreenEntry kScreen{ScreenId::GameHelp, Input, Update, Render, nullptr, nullptr};

}  // namespace tolvarin::_A44_GAMEHELP
