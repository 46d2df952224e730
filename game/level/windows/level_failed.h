// The level-failed window (screen 36): opened at the end of a failed match-3 level, it pauses the
// level and offers the main menu (the hero mode after a castle level), a restart and, in most
// ordinary normal levels, a skip that books the level as won for one of the profile's skips. Its
// buttons leave through transitions, whose switch step force-hides the window.
//
// Rules easy to break:
// - The layout tests run in a fixed order and the last that matches wins (a castle puzzle level
//   gets the puzzle layout).
// - Once a button's transition has started the window takes no more clicks; a skip books the level
//   only when its transition was accepted, so a refused or repeated click books nothing more.
// - The skip button without skips left shows greyed and gets no input at all.
#pragma once

#include <memory>
#include <string>

#include "game/base/screen_entry.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_A36_LEVELFAILED {

// "normal_skip", "normal_no_skip" or "puzzle" for the level.
std::string LayoutFor(const std::string& mode, bool castle, int chapter, int level_common);

void Open();
void Input();
void Update();
void Render();

// Closes the window at once: ModalFlag as it was when it opened, the level pause ended.
void ForceHide();

// The buttons' actions.
void OnMenu();
void OnRestart();
void OnSkip();

// For tests.
const std::string& LayoutForTests();
bool IsAppearingForTests();
const qelt_engine::Gui::ButtonHandle& SkipButtonForTests();
const std::shared_ptr<qelt_engine::TextNode>& SkipTextForTests();
// The module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::LevelFailed, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A36_LEVELFAILED
