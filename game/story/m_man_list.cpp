/*
 * Keeps the roster as a fixed array whose first g_count records are in use, and writes the map's
 * general status into a record. The frame and reset calls have empty bodies, so records enter
 * through AddForTests and leave through ResetForTests.
 */
#include "game/story/m_man_list.h"

#include <array>

namespace tolvarin {

void _M_MAN::SetGeneralStatus(const std::string& icon_id, int icon_chance,
                              const std::string& text_id, bool good) {
  generalText = text_id;
  generalIcon = icon_id;
  generalIconChance = icon_chance;
  generalGood = good;
}

namespace _M_MAN_LIST {
namespace {

std::array<_M_MAN, kMaxMen> g_men;
int g_count = 0;

}  // namespace

void Init() {}
void Input() {}
void Update() {}
void Render() {}
void RenderCoverTexts() {}
int CountIconsShown() { return 0; }
void CloseSpeechWindows(const std::string&) {}
void RefreshPresence() {}
void Reset() {}

int Count() { return g_count; }
_M_MAN& At(int index) { return g_men[index]; }

bool AddForTests(const std::string& stype) {
  if (g_count >= kMaxMen) return false;
  // A fresh record replaces the slot's old content before the two fields are set.
  g_men[g_count] = _M_MAN();
  g_men[g_count].exists = true;
  g_men[g_count].stype = stype;
  ++g_count;
  return true;
}

void ResetForTests() {
  for (int i = 0; i < g_count; ++i) g_men[i] = _M_MAN();
  g_count = 0;
}

}  // namespace _M_MAN_LIST
}  // namespace tolvarin
