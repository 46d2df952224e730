// The speech window's nodes, one operation for both owners: a townsperson and the guide.
//
// Every new text builds a fresh window in the other of two slots, so the old one fades out while
// the new one fades in; the text "empty" closes. The owner counts `elapsed` against
// `displayTime` and moves the container to its figure every frame.
#pragma once

#include <cstdint>
#include <string>

#include "game/story/speech_window.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

enum class SpeechOwner { kTownsperson, kGuide };

// The window fields each owner holds.
struct SpeechWindow {
  bool open = false;
  std::int64_t opening = 0;  // the number of its last opening, counted over every window
  int slot = 0;
  qelt_engine::NodeHandle container;
  qelt_engine::NodeHandle roots[2];
  std::string kind;
  int displayTime = 0;  // ms
  int elapsed = 0;      // ms, advanced by the owner
  std::string text;
  int maxLines = 0;
  std::string textNode;
  std::string titleNode;
  std::string sizeVariant;
  std::string faceNode;
  int facePos[2] = {0, 0};
  std::string backNode;
  int backPos[2] = {0, 0};
  int textPos[2] = {0, 0};
  int titlePos[2] = {0, 0};
  qelt_engine::NodeHandle titles[2];
  qelt_engine::NodeHandle texts[2];
  qelt_engine::NodeHandle faces[2];
  qelt_engine::NodeHandle backs[2];
};

// What the window reads of its speaker at an opening.
struct SpeechSpeaker {
  SpeechOwner owner = SpeechOwner::kTownsperson;
  float x = 0;  // the current figure node's position
  float y = 0;
  std::string displayName;
  std::string faceNode;   // m_man.lua / m_edip.lua face_node
  bool good = true;       // a townsperson's mood; the guide is always good
  bool menuMode = false;  // the guide's main-menu mode (its corners split lower)
};

// The owner's load: the container by its NODES name, both roots "empty", nothing open.
void LoadSpeechWindow(SpeechWindow& window, const std::string& container_name);

// Shows `text` in a window of `kind` for `time` ms (0 the default, -1 by its length), or closes
// with "empty". The owner closes the others' windows (and a townsperson hides its own icon)
// before calling; the map parts the windows that still overlap.
// The layout comes from m_man_swin of qelt_game.lua, read at each opening: the frame reads none.
// A kind without layout tables (one line per name) opens a window with nothing drawn.
void ShowSpeechWindow(SpeechWindow& window, const SpeechSpeaker& speaker, const SpeechTimes& times,
                      const std::string& text, const std::string& kind, int time);

// The screen area of the open window's panel while its container stands at (x, y); false when the
// window is closed or its panel is no picture.
bool SpeechWindowArea(const SpeechWindow& window, float x, float y, SpeechArea* area);

// For tests: the missing layout names logged once forgotten.
void ForgetSpeechLogForTests();

}  // namespace tolvarin
