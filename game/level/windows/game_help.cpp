/*
 * Turns a help page's name into its number by its place in a fixed table, and records requests to
 * open the help in the call log.
 */
#include "game/level/windows/game_help.h"

#include "game/base/call_log.h"

namespace tolvarin::_A44_GAMEHELP {
namespace {

// The position is the page id, so reordering or inserting names renumbers the pages: "mode_normal"
// is 0, "el_tile" 9 and "hero_athena" 30.
const char* const kPageNames[kPageCount] = {
    "mode_normal",  "mode_crash",    "mode_bonus",     "mode_puzzle",     "el_coin",
    "el_lightning", "el_bomb",       "el_megabomb",    "el_magnet",       "el_tile",
    "el_gem",       "el_chest",      "el_crash",       "el_trigger",      "el_teleport",
    "el_phoenix",   "el_monolith",   "el_monolithgem", "el_megamonolith", "el_lock",
    "el_blackchip", "el_stone",      "el_door",        "hero_zeus",       "hero_perseus",
    "hero_apollo",  "hero_poseidon", "hero_heracles",  "hero_boreas",     "hero_artemis",
    "hero_athena",
};

}  // namespace

int PageId(const std::string& name) {
  for (int id = 0; id < kPageCount; ++id)
    if (name == kPageNames[id]) return id;
  // The same value as for "mode_normal", so callers cannot tell an unknown name from that page.
  return 0;
}

void Input() {}
void Update() {}
void Render() {}

void Open() { CallLog::Record("_A44_GAMEHELP::Open"); }

void OpenLevelPages(const std::string& key) {
  CallLog::Record("_A44_GAMEHELP::OpenLevelPages", key);
}

}  // namespace tolvarin::_A44_GAMEHELP
