/*
 * Turns the platform's key states and event queue into one keyboard snapshot held in file-level
 * state. Update polls the watched codes, derives each key's edges from its previous down flag,
 * then drains the events for the typed character. The key queries and KeySet read that stored
 * state without polling, so they show nothing new until Update runs again. The mouse position
 * bypasses the state and comes straight from the platform.
 */
#include "qelt_engine/core/qelt_input.h"

#include "platform/hge.h"
#include "qelt_engine/core/qelt_core.h"

namespace qelt_engine {
namespace Input {
namespace {

constexpr int kCodeCount = 256;

struct KeyState {
  bool pressed = false;
  bool released = false;
  bool down = false;
};

KeyState g_keys[kCodeCount];
wchar_t g_typed = 0;

// The key codes the platform defines, in their fixed order.
struct WatchedKeys {
  // Matches the constructor's list exactly: 28 named keys, 10 digits, 26 letters, 11 punctuation
  // keys, 10 numpad digits, 5 other numpad keys and 12 function keys. Raise it when adding a code,
  // as Add drops whatever no longer fits.
  static constexpr int kCount = 102;
  int codes[kCount] = {};
  int count = 0;

  void Add(int code) {
    if (count < kCount) codes[count++] = code;
  }
  void AddRange(int first, int last) {
    for (int c = first; c <= last; ++c) Add(c);
  }

  WatchedKeys() {
    using namespace platform;
    for (int c :
         {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON, HGEK_ESCAPE,   HGEK_BACKSPACE, HGEK_TAB,
          HGEK_ENTER,   HGEK_SPACE,   HGEK_SHIFT,   HGEK_CTRL,     HGEK_ALT,       HGEK_LWIN,
          HGEK_RWIN,    HGEK_APPS,    HGEK_PAUSE,   HGEK_CAPSLOCK, HGEK_NUMLOCK,   HGEK_SCROLLLOCK,
          HGEK_PGUP,    HGEK_PGDN,    HGEK_HOME,    HGEK_END,      HGEK_INSERT,    HGEK_DELETE,
          HGEK_LEFT,    HGEK_UP,      HGEK_RIGHT,   HGEK_DOWN})
      Add(c);
    AddRange(HGEK_0, HGEK_9);
    AddRange(HGEK_A, HGEK_Z);
    for (int c : {HGEK_GRAVE, HGEK_MINUS, HGEK_EQUALS, HGEK_BACKSLASH, HGEK_LBRACKET, HGEK_RBRACKET,
                  HGEK_SEMICOLON, HGEK_APOSTROPHE, HGEK_COMMA, HGEK_PERIOD, HGEK_SLASH})
      Add(c);
    AddRange(HGEK_NUMPAD0, HGEK_NUMPAD9);
    for (int c : {HGEK_MULTIPLY, HGEK_DIVIDE, HGEK_ADD, HGEK_SUBTRACT, HGEK_DECIMAL}) Add(c);
    AddRange(HGEK_F1, HGEK_F12);
  }
};

const WatchedKeys& Watched() {
  static const WatchedKeys keys;
  return keys;
}

const KeyState* Find(int code) { return code >= 0 && code < kCodeCount ? &g_keys[code] : nullptr; }

}  // namespace

void Update() {
  platform::HGE* hge = Core::GetHge();
  // Without a platform the previous snapshot stays as it is, typed character included.
  if (hge == nullptr) return;
  const WatchedKeys& watched = Watched();
  for (int i = 0; i < watched.count; ++i) {
    KeyState& k = g_keys[watched.codes[i]];
    const bool now = hge->Input_GetKeyState(watched.codes[i]);
    // Both edges compare with the down flag of the last snapshot, so down must be overwritten
    // last. A held key is pressed in one snapshot, where down was false, and not in the next,
    // where down is true.
    k.pressed = now && !k.down;
    k.released = k.down && !now;
    k.down = now;
  }
  // The platform already hands typed text over as UTF-16 units; the last key-down event decides,
  // and one without a character leaves 0.
  g_typed = 0;
  platform::hgeInputEvent event;
  while (hge->Input_GetEvent(&event)) {
    if (event.type == platform::INPUT_KEYDOWN) g_typed = static_cast<wchar_t>(event.chr & 0xFFFF);
  }
}

bool IsKeyPressed(int code) {
  const KeyState* k = Find(code);
  return k != nullptr && k->pressed;
}

bool IsKeyReleased(int code) {
  const KeyState* k = Find(code);
  return k != nullptr && k->released;
}

bool IsKeyDown(int code) {
  const KeyState* k = Find(code);
  return k != nullptr && k->down;
}

wchar_t GetTypedChar() { return g_typed; }

hgeVector GetMousePos() {
  hgeVector pos;
  platform::HGE* hge = Core::GetHge();
  if (hge != nullptr) hge->Input_GetMousePos(&pos.x, &pos.y);
  return pos;
}

void ResetForTests() {
  for (KeyState& k : g_keys) k = KeyState();
  g_typed = 0;
}

// A down flag set here also feeds the next Update: if the platform then reports a watched key as
// up, that snapshot marks it released.
void SetKeyForTests(int code, bool pressed, bool released, bool down) {
  if (code < 0 || code >= kCodeCount) return;
  g_keys[code] = KeyState{pressed, released, down};
}

}  // namespace Input

// One key going down counts even while another of the set is held; an empty set gives false.
bool KeySet::IsPressed() const {
  for (int code : codes_)
    if (Input::IsKeyPressed(code)) return true;
  return false;
}

bool KeySet::IsReleased() const {
  for (int code : codes_)
    if (Input::IsKeyReleased(code)) return true;
  return false;
}

bool KeySet::IsDown() const {
  for (int code : codes_)
    if (Input::IsKeyDown(code)) return true;
  return false;
}

}  // namespace qelt_engine
