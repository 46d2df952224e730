/*
 * Builds the global key sets and developer combinations from the platform's key codes. The globals
 * are default-constructed and get their keys in InitKeyBindings, so it has to run before input is
 * tested against them. Each set is made by Keys, directly or by way of Combo.
 */
#include "game/base/key_bindings.h"

#include "platform/hge.h"

namespace tolvarin {

qelt_engine::KeySet KeyClick;
qelt_engine::KeySet KeyRightClick;
qelt_engine::KeySet KeySkip;
qelt_engine::KeySet KeySnapshot;
qelt_engine::KeySet KeyCancel;
qelt_engine::KeySet KeyMenuClick;

DevKeyCombo DevKeyTRight, DevKeyTLeft;
DevKeyCombo DevKeyGRight, DevKeyGLeft;
DevKeyCombo DevKeySRight, DevKeySLeft;
DevKeyCombo DevKey1Right, DevKey2Right, DevKey3Right, DevKey4Right;
DevKeyCombo DevKeyARight, DevKeyALeft;
DevKeyCombo DevKeyHRight;
DevKeyCombo DevKeyRRight;
DevKeyCombo DevKeyFRight;
DevKeyCombo DevKeyZRight;

namespace {

qelt_engine::KeySet Keys(std::initializer_list<int> codes) {
  qelt_engine::KeySet set;
  for (const int code : codes) set.Add(code);
  return set;
}

// key: the letter or digit as its key code ('T', '1').
DevKeyCombo Combo(int key, int arrow) {
  // Three separate sets, because DevKeyCombo::Fired tests them differently: Combo('T', HGEK_RIGHT)
  // needs Shift and T down while Right is released. The left and right variants of a letter differ
  // in the arrow alone.
  return DevKeyCombo{Keys({platform::HGEK_SHIFT}), Keys({key}), Keys({arrow})};
}

}  // namespace

void InitKeyBindings() {
  using namespace platform;
  KeyClick = Keys({HGEK_LBUTTON});
  KeyRightClick = Keys({HGEK_RBUTTON});
  KeySkip = Keys({HGEK_LBUTTON, HGEK_RBUTTON, HGEK_ESCAPE, HGEK_ENTER, HGEK_SPACE});
  KeySnapshot = Keys({HGEK_F2});
  KeyCancel = Keys({HGEK_ESCAPE});
  // The same button as KeyClick but a set of its own, so either can be rebound alone.
  KeyMenuClick = Keys({HGEK_LBUTTON});

  DevKeyTRight = Combo('T', HGEK_RIGHT);
  DevKeyTLeft = Combo('T', HGEK_LEFT);
  DevKeyGRight = Combo('G', HGEK_RIGHT);
  DevKeyGLeft = Combo('G', HGEK_LEFT);
  DevKeySRight = Combo('S', HGEK_RIGHT);
  DevKeySLeft = Combo('S', HGEK_LEFT);
  DevKey1Right = Combo('1', HGEK_RIGHT);
  DevKey2Right = Combo('2', HGEK_RIGHT);
  DevKey3Right = Combo('3', HGEK_RIGHT);
  DevKey4Right = Combo('4', HGEK_RIGHT);
  DevKeyARight = Combo('A', HGEK_RIGHT);
  DevKeyALeft = Combo('A', HGEK_LEFT);
  DevKeyHRight = Combo('H', HGEK_RIGHT);
  DevKeyRRight = Combo('R', HGEK_RIGHT);
  DevKeyFRight = Combo('F', HGEK_RIGHT);
  DevKeyZRight = Combo('Z', HGEK_RIGHT);
}

}  // namespace tolvarin
