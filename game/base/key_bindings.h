// The game's global key sets and the developer key combinations, filled once at start-up.
//
// A combination fires in the frame in which Shift and its letter or digit are held and its arrow
// key is released; every user tests it through DevKeyCombo::Fired. Whether a combination needs the
// cheats flag is the user's business, not this module's.
#pragma once

#include "qelt_engine/core/qelt_input.h"

namespace tolvarin {

extern qelt_engine::KeySet KeyClick;
extern qelt_engine::KeySet KeyRightClick;
extern qelt_engine::KeySet KeySkip;
extern qelt_engine::KeySet KeySnapshot;
extern qelt_engine::KeySet KeyCancel;
extern qelt_engine::KeySet KeyMenuClick;

struct DevKeyCombo {
  qelt_engine::KeySet shift;
  qelt_engine::KeySet key;
  qelt_engine::KeySet arrow;

  bool Fired() const { return shift.IsDown() && key.IsDown() && arrow.IsReleased(); }
};

extern DevKeyCombo DevKeyTRight, DevKeyTLeft;
extern DevKeyCombo DevKeyGRight, DevKeyGLeft;
extern DevKeyCombo DevKeySRight, DevKeySLeft;
extern DevKeyCombo DevKey1Right, DevKey2Right, DevKey3Right, DevKey4Right;
extern DevKeyCombo DevKeyARight, DevKeyALeft;
extern DevKeyCombo DevKeyHRight;
extern DevKeyCombo DevKeyRRight;
extern DevKeyCombo DevKeyFRight;
extern DevKeyCombo DevKeyZRight;

// Fills every set afresh (a second call does not add the keys twice).
void InitKeyBindings();

}  // namespace tolvarin
