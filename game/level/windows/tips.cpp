#include "game/level/windows/tips.h"

#include <array>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"

namespace tolvarin::_A8_TIPS {
namespace {

// Owners 0..2.
std::array<bool, 3> g_pending{};

}  // namespace

void InputWindow() {}
void UpdateWindow() {}
void RenderWindow() {}

bool IsWindowOpen() { return IsScreenOpen(ScreenId::Tip); }

// The settings are read per tip name; the names come with the tips.
void LoadConfig() {}

void Clear() {
  CallLog::Record("_A8_TIPS::Clear");
  g_pending.fill(false);
}

void Request(int, int, int, int) {}
void Update(int) {}

bool HasPending(int owner) {
  return owner >= 0 && owner < static_cast<int>(g_pending.size()) && g_pending[owner];
}

void QueueForTests(int owner) {
  if (owner >= 0 && owner < static_cast<int>(g_pending.size())) g_pending[owner] = true;
}

void ResetForTests() { g_pending.fill(false); }

}  // namespace tolvarin::_A8_TIPS
