// One townsperson of the city map, _M_MAN: its look, its presence conditions on the buildings and
// its 30 quest slots, read from m_man.lua and m_quest.lua. The roster (m_man_list) owns the 500
// records; nothing here allocates per frame.
//
// Rules easy to break:
// - A slot's term is evaluated when the slot is filled, never when a quest is picked.
// - Refresh reloads the slots from the file: quests added since are lost and a used priority
//   quest comes back; the running quest is not touched.
// - Reset restores the presence condition the file gave, so that SetLive(false) in one player's
//   story never removes the townsperson for the next player.
// - A townsperson whose table is missing from m_man.lua is never present (one line per name).
#pragma once

#include <array>
#include <string>

namespace tolvarin {

struct QuestSlot {
  bool enabled = false;
  bool termHolds = false;
  bool hasTerm = false;
  std::string name;
  int weight = 0;
  std::string termBuilding;
  bool termState = false;
};

class _M_MAN {
 public:
  static constexpr int kMaxQuests = 30;
  static constexpr int kMaxConditions = 10;
  static constexpr int kMaxNameIndex = 63;

  void Init(const std::string& name);
  void Reset();
  void Refresh();
  void SetLive(bool live);
  void AddQuest(const std::string& quest, int weight);
  void StopQuest();
  void PickQuest();
  void LoadQuestTerm(int slot);
  bool CheckQuestTerm(int slot);
  // Clicks and hover come with the townspeople's status icons.
  void Input() {}
  void Update();

  // The general status the map gives: icon and chance only for a townsperson without a fixed
  // status of its own.
  void SetGeneralStatus(const std::string& icon_id, int icon_chance, const std::string& text_id,
                        bool good);
  // Speech window and status icon keep only what the roster reads until they are drawn.
  void ShowSpeechWindow(const std::string& text, const std::string& kind, int time);
  void SetIcon(int kind, const std::string& icon, int time);

  bool exists = false;  // present: on the map, its conditions hold
  bool free = false;    // its current quest is "q_free"
  std::string name;
  std::string displayName;
  std::string type;
  std::string stype;  // the townsperson's kind (m_man.lua), read by the map's status texts
  std::string faceNode;
  std::string sndClick;
  bool fixedRow = false;
  int row = 0;
  bool good = false;
  float startRect[4] = {0, 0, 0, 0};
  float startX = 0;
  float startY = 0;
  int noSicon = 0;
  std::string shadowNode;
  bool missing = false;  // no table of its own in m_man.lua

  int conditionCount = 0;
  int initialConditionCount = 0;
  std::array<std::string, kMaxConditions> conditionBuildings;
  std::array<bool, kMaxConditions> conditionStates{};
  std::string initialConditionBuilding;
  bool initialConditionState = false;

  int questCount = 0;
  std::array<QuestSlot, kMaxQuests> slots;

  bool questRunning = false;
  std::string questName;
  int questSlot = -1;
  int questWeight = 0;
  int actionIndex = 0;

  bool speechOpen = false;
  int speechTime = 0;
  bool iconShown = false;
  int iconKind = 0;

  std::string generalIcon;
  int generalIconChance = 0;
  std::string generalText;
  bool generalGood = false;

 private:
  void DrawStartPoint();
};

// The fixed-row and shadow rules of a townsperson's name and type.
int FixedRowOf(const std::string& name);  // 0: the row of its y
bool HasNoShadow(const std::string& name);
const char* ShadowNodeOf(const std::string& name, const std::string& type);

// For tests: the names logged once forgotten.
void ResetManLogForTests();

}  // namespace tolvarin
