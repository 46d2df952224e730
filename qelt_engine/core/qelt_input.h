// One snapshot of the keyboard, the mouse buttons and the typed character per frame.
//
// Core::FrameFunc takes the snapshot first thing in the frame, so every reader in a frame sees the
// same edges. Only the watched key codes are updated; any other code reads false. The platform
// latches its key states, so a key that goes down and up between two snapshots is pressed in the
// first and released in the next: a click shorter than a frame still counts. The mouse position
// is not part of the snapshot: it is read from the platform when asked.
#pragma once

#include <vector>

#include "qelt_engine/core/qelt_vector.h"

namespace qelt_engine {

namespace Input {

void Update();
bool IsKeyPressed(int code);
bool IsKeyReleased(int code);
bool IsKeyDown(int code);
// One UTF-16 code unit; 0 when nothing was typed in this frame.
wchar_t GetTypedChar();
hgeVector GetMousePos();

// All flags false and no character, as before the first frame (for tests that restart the engine).
void ResetForTests();
// Sets one key's flags until the next snapshot: for tests of edges the platform cannot show
// together, such as a press and a release in one frame.
void SetKeyForTests(int code, bool pressed, bool released, bool down);

}  // namespace Input

// Key codes tested together: any of them counts. Codes are walked in the order they were added.
class KeySet {
 public:
  KeySet() = default;
  void Add(int code) { codes_.push_back(code); }
  bool IsPressed() const;
  bool IsReleased() const;
  bool IsDown() const;

 private:
  std::vector<int> codes_;
};

}  // namespace qelt_engine
