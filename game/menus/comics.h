// The comics (screen 23): the intro of a new player and the final comic of a won game, played from
// a23_comics.<name> as timed steps over picture layers, with captions, a hero, sounds and music, a
// close button and clicks that move on (comic_timeline.h holds the rules of the clock).
//
// Rules easy to break:
// - The window is not a dialog: no modal flag, no shadow; transitions cover its start and end,
//   and it is opened and closed only inside their switches.
// - The final comic books the won game when it opens and applies "game_final" when it closes.
// - Close stops the voice and both fire sounds: they may loop.
#pragma once

#include <string>

#include "game/base/screen_entry.h"
#include "game/menus/comic_timeline.h"

namespace tolvarin::_A23_COMICS {

// name: "intro" or "final".
void Open(const std::string& name);
// Reads the comic and builds its nodes; part of Open.
void Load(const std::string& name);
void Input();
void Update();
void Render();
void Close();
// The close action: to the final scenes, or the end.
void Skip();
// The comic has ended: the leaving transition starts.
void End();
void ShowCloseButton();
void HideCloseButton();
void ReleaseGroups();

// For tests.
const comics::Timeline& TimelineForTests();
const std::string& VoiceForTests();
bool CloseShownForTests();
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Comics, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A23_COMICS
