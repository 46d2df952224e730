// The city map's help overlay (screen 43): a screen picture with five blocks of text that explain
// the map. The HUD's help button opens it; Esc or a left click closes it.
//
// Rules easy to break:
// - An overlay, not a dialog: no ModalFlag, no shadow, no sound, and the HUD's panels stay where
//   they are; it holds the HUD through `suspended` and switches the city map's input off.
// - Input waits for the appear effect, and the HUD and the map get theirs back only once the
//   disappear effect "a43_dis" has ended (a screen without an effect has ended at once).
#pragma once

#include <array>

#include "game/base/screen_entry.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_A43_HELP {

constexpr int kBlocks = 5;

void Open();
void Input();
void Update();
void Render();
// Starts the disappear effects.
void Hide();

// For tests.
struct HelpNodes {
  qelt_engine::NodeHandle screen;
  std::array<qelt_engine::NodeHandle, kBlocks> blocks;
};
const HelpNodes& NodesForTests();
bool IsBusyForTests();
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::MenuOverlay, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A43_HELP
