// The credits (screen 12): a scroll over the options window whose lines each follow their own
// copy of the effect "a12_string", started one after the other string_pause apart on the effect
// clock; when every line has finished, the lines start again, until the player closes the scroll.
//
// Rules easy to break:
// - The lines' effects belong to the window, not to the line nodes: a line that has finished
//   keeps the colour and the place it was given last until the cycle restarts.
// - The appear runs in two stages; Esc does nothing during either, nor while the scroll closes.
// - Without the effect "a12_string" the lines stay where their nodes put them and nothing
//   restarts: the missing effect is logged once, not every frame.
// - The options window below is blocked from Open until the close animation has ended.
#pragma once

#include <memory>

#include "game/base/screen_entry.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_A12_CREDITS {

// The lines the window's tables hold; texts beyond them are left out.
constexpr int kMaxLines = 100;

void Open();
void Input();
void Update();
void Render();
// The "a12_ok" click and Esc: the close animation.
void Close();
// Every line's effect (re)started, line i held i times string_pause.
void StartLines();

// For tests.
int LineCountForTests();
const qelt_engine::FX& LineFxForTests(int i);
std::shared_ptr<qelt_engine::TextNode> LineNodeForTests(int i);
bool IsAppearingForTests();
int AppearStageForTests();
// The nodes let go (the game's shutdown, and tests).
void Release();
// The module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Credits, Input, Update, Render, ResetForTests, Release,
};

}  // namespace tolvarin::_A12_CREDITS
