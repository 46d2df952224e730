// The townspeople of the city map: their records (_M_MAN) and the roster (_M_MAN_LIST). STAND-IN:
// the records hold only what the map's general status writes, the roster starts empty, and the
// calls the city map makes each frame and at its resets do nothing; the townspeople come with the
// story.
#pragma once

#include <string>

namespace tolvarin {

class _M_MAN {
 public:
  // The general status the map gives: icon and chance only for a townsperson without a fixed
  // status of its own (the stand-in has none).
  void SetGeneralStatus(const std::string& icon_id, int icon_chance, const std::string& text_id,
                        bool good);

  bool exists = false;
  std::string stype;  // the townsperson's kind (m_man.lua)
  std::string generalIcon;
  int generalIconChance = 0;
  std::string generalText;
  bool generalGood = false;
};

namespace _M_MAN_LIST {

constexpr int kMaxMen = 500;

void Init();
void Input();
void Update();
// Queues every present townsperson into the map's draw queue.
void Render();
void RenderCoverTexts();
// How many existing townspeople show a status icon.
int CountIconsShown();
// Closes every open speech window but the named townsperson's (empty: none spared).
void CloseSpeechWindows(const std::string& name);
void RefreshPresence();
void Reset();

// Records in use, and one of them (0 .. Count() - 1).
int Count();
_M_MAN& At(int index);

// For tests: a record of that kind appended (false when all are used); the roster emptied.
bool AddForTests(const std::string& stype);
void ResetForTests();

}  // namespace _M_MAN_LIST
}  // namespace tolvarin
