// The HUD's top panel: the level's caption, "Chapter 1 · level 3 · Normal" from g_int_common.texts
// (the engine's Lua state) with the chapter and the level counted from 1. Its back and caption are
// shown only with the developer flag debug.gamefield_up_panel; without it the panel draws what
// g_int_up_main itself holds. It has no input.
#pragma once

#include <memory>
#include <string>

#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_G_INT_UP {

extern bool inited;
extern qelt_engine::NodeHandle back;
extern qelt_engine::NodeHandle main;
extern std::shared_ptr<qelt_engine::TextNode> caption;

// The caption's text: up_text with %1% = chapter + 1, %2% = level + 1, %3% = the mode's name. A
// text that asks for other arguments shows them empty.
std::string CaptionText(const std::string& up_text, int chapter, int level_common,
                        const std::string& mode_name);
// The g_int_common.texts entry of the level mode; empty for a mode without a name.
std::string ModeName(const std::string& mode);

void Init();
void Show();
void Hide();
void Input();
void Render();

void ResetForTests();

}  // namespace tolvarin::_G_INT_UP
