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
// - The nodes and FX a quest's actions use are made when its slot is filled, one set per node
//   stem, FX and free node, and reused at every action start: the map's frame allocates nothing.
//   A node drawn by one townsperson is never shared with another, since the draw queue draws a
//   node where it stands at the flush.
#pragma once

#include <array>
#include <string>

#include "game/city/building_model.h"
#include "game/story/quest_actions.h"
#include "game/story/quest_book.h"
#include "game/story/speech_window.h"
#include "game/story/speech_window_nodes.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node.h"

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
  // Hover and click: the name fades in after the pointer rests on the figure, a click logs, plays
  // the click sound and says a remark (or, for horse_m_2, restarts "q_stable_click").
  void Input();
  void Click();
  void Update();
  // The quest-action machine: the chosen slot's quest started, its current action started, and
  // the per-frame tick that ends actions, repeats blocks and picks the next quest.
  void StartQuest(int slot);
  void StartAction();
  void UpdateAction();
  // Queues the figure's nodes into the map's draw queue for the current action.
  void QueueNodes();
  // Queues the figure, then keeps the hover text at the pointer.
  void Render();
  // The speech window at the figure, drawn after the map's draw queue, over the buildings.
  void RenderSpeechWindow();
  void RenderCoverText();

  // The general status the map gives: icon, chance and mood only for a townsperson without a
  // fixed status of its own (no_sicon 1 is always good, 2 and above always bad); the text always.
  // An icon already shown is not changed.
  void SetGeneralStatus(const std::string& icon_id, int icon_chance, const std::string& text_id,
                        bool good);
  // The text "empty" closes the window. Opening hides the townsperson's own status icon and
  // closes the others' windows, then builds the window by the figure's place on the screen.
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
  std::string stextall;
  int questSlot = -1;
  int questWeight = 0;
  int actionIndex = 0;
  int actionCount = 0;
  RepeatState repeats;
  // A broken quest ends on the next tick, so a cast whose every quest is broken never re-picks
  // within one call.
  bool endQuestNextTick = false;
  QuestActionType actionType = QuestActionType::kUnknown;
  bool endActionNextTick = false;
  int duration = 0;
  int stayDuration = 0;
  int elapsed = 0;
  qelt_engine::FX* motion = nullptr;  // one of motions, or null before the first FX action
  bool hasMotion = false;
  std::string nodeStem;
  Facing facing = Facing::kLeft;
  int dirx = -1;
  float x = 0;
  float y = 0;
  int alpha = 255;
  static constexpr int kMaxRects = QuestAction::kMaxRects;
  float rects[kMaxRects][4] = {};  // 0-based, so that RandomBelow(0, n) reaches each one
  int rectCount = 0;
  std::string freeNode;
  int freeNodeRowMode = 0;

  // The quest being played, kept by the quest book; null before the first pick.
  const CachedQuest* quest = nullptr;
  static constexpr int kMaxTexts = CachedQuest::kMaxTexts;
  static constexpr int kMaxLines = CachedQuest::kMaxLines;
  bool hasText = false;
  int textCount = 0;
  int textIndex = 0;
  int lineIndex = 0;
  bool dtextFinished = false;

  // What a click reads of the current action (its quest icon and status text).
  QuestIcon questIcon;
  bool questIconPending = false;
  int questIconShows = 0;
  int questIconTimer = 0;
  QuestStatusText statusText;

  // Nodes: the two body nodes of the current look (0 left, 1 right), shadow, status icon holder
  // and the free node left on the map.
  qelt_engine::NodeHandle body[2];
  qelt_engine::NodeHandle shadow;
  qelt_engine::NodeHandle iconHolder;
  qelt_engine::NodeHandle freeNodeHandle;

  struct Look {
    std::string stem;
    qelt_engine::NodeHandle nodes[2];
  };
  struct Motion {
    std::string name;
    qelt_engine::FX fx;
  };
  struct FreeNode {
    std::string name;
    qelt_engine::NodeHandle node;
  };
  static constexpr int kMaxLooks = 8;
  static constexpr int kMaxMotions = 8;
  static constexpr int kMaxFreeNodes = 4;
  std::array<Look, kMaxLooks> looks;
  int lookCount = 0;
  std::array<Motion, kMaxMotions> motions;
  int motionCount = 0;
  std::array<FreeNode, kMaxFreeNodes> freeNodes;
  int freeNodeCount = 0;

  // The hover text: its state, a holder kept at the pointer and the text of each side.
  city_map::HoverState hover;
  qelt_engine::NodeHandle hoverHolder;
  qelt_engine::NodeHandle hoverTexts[2];
  std::string clickKind;  // m_common.man_click_mode_dtext_wtype
  int clickTime = 0;      // m_common.man_click_mode_time

  // The speech window: its container ("m_man_dtext_main") follows the figure and is drawn over
  // the whole map; elapsed counts against its display time while it is open.
  SpeechWindow speech;
  SpeechTimes speechTimes;    // m_common's, read once
  int iconGeneralTime = 0;    // m_common.man_icon_general_time
  int statusTextPercent = 0;  // m_common.man_qa_stext_default_ver
  // The status icon: shown, its kind (0 a quest's, 1 the general status), id and timing.
  bool iconShown = false;
  int iconKind = 0;
  std::string iconId = "empty";
  int iconDuration = 0;
  int iconElapsed = 0;
  // Its nodes: the main node under the holder, and the outgoing and current icon below it; each
  // change fades the current one out and a new one in, in the other slot.
  qelt_engine::NodeHandle iconMain;
  qelt_engine::NodeHandle iconNodes[2];
  int iconSlot = 0;

  std::string generalIcon;
  int generalIconChance = 0;
  std::string generalText;
  bool generalGood = false;  // the mood: the speech window's good or bad face

 private:
  void DrawStartPoint();
  void EndQuest();
  void PlaceBodies();
  void TickIcons();
  void TickQuestIcon();
  // The nodes, FX and free nodes of every action of the quest, made now where new.
  void Prepare(const CachedQuest& quest);
  Look& LookFor(const std::string& stem);
  qelt_engine::FX& MotionFor(const std::string& fx);
  const qelt_engine::NodeHandle& FreeNodeFor(const std::string& name);
};

// Which text a click says: the status text (true) or the general text. The status text needs one
// on the current action: always while a quest icon shows, else when roll() (0..99, drawn only
// then) is below its percent; a general icon always takes the general text.
struct RemarkInput {
  bool hasStatusText = false;
  int percent = 0;
  bool questIconShown = false;
  bool generalIconShown = false;
};
template <typename Roll>
bool SaysStatusText(const RemarkInput& in, Roll roll) {
  bool status = false;
  if (in.hasStatusText) status = in.questIconShown || roll() < in.percent;
  return status && !in.generalIconShown;
}

// Names that are never hovered nor clicked.
bool IsNeverHovered(const std::string& name);

// The fixed-row and shadow rules of a townsperson's name and type.
int FixedRowOf(const std::string& name);  // 0: the row of its y
bool HasNoShadow(const std::string& name);
const char* ShadowNodeOf(const std::string& name, const std::string& type);

// For tests: the names logged once forgotten.
void ResetManLogForTests();

}  // namespace tolvarin
