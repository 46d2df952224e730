// The guide of the city map, _M_EDIP: one figure who walks, rests in his house, speaks and reacts
// to clicks and map events. He runs quests of m_quest.lua through the quest actions, with the
// guide's own variants of them; what he runs next comes from the save point's behaviour set
// (m_event_edip.lua), its one-shot priority quests and the reactions. The rules of the choice
// that need no nodes are in m_edip_model.
//
// Rules easy to break:
// - He is never without a quest: Reset ends with a choice and every quest's end makes the next
//   one. A choice that finds nothing starts the previous quest again.
// - A quest without a table or without actions ends at its next tick, never by choosing again
//   within the call that started it (a data set of such quests would recurse for good).
// - The idle clock counts only in frames in which the HUD processed its buttons, and not while
//   the HUD shows its back mode.
// - The nodes and FX of a quest are made when it starts, one set per node stem and FX, and reused:
//   the map's frame allocates nothing.
#pragma once

#include <array>
#include <string>

#include "game/city/building_model.h"
#include "game/story/guide_model.h"
#include "game/story/quest_actions.h"
#include "game/story/quest_book.h"
#include "game/story/speech_window.h"
#include "game/story/speech_window_nodes.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

// The guide's record: public for the tests, the map and the reels read it through _M_EDIP.
struct EdipRecord {
  static constexpr int kMaxRects = 10;
  static constexpr int kDefaultGroups = 50;
  static constexpr int kSavePointGroups = 200;
  static constexpr int kQuestGroups = 50;

  std::string displayName;
  std::string type;
  std::string faceNode;
  std::string sndClick;
  bool atHome = false;

  qelt_engine::NodeHandle body[2];
  qelt_engine::NodeHandle shadow;
  qelt_engine::NodeHandle actionNode;  // the free node a quest action leaves
  int actionNodeRow = 0;
  std::string actionNodeName = "empty";
  bool sleeping = false;
  qelt_engine::NodeHandle sleepNode;  // the sign's holder, drawn on top
  qelt_engine::NodeHandle signZzz;    // "m_edip_home_zzz"
  qelt_engine::NodeHandle signRest;   // "m_edip_home_rest"

  int rectCount = 0;
  float rects[kMaxRects][4] = {};  // default_qa_minrect_dest_rect
  float startRect[4] = {0, 0, 0, 0};

  edip::EdipWeights weights;
  edip::EdipQuestList active;
  edip::EdipQuestList priority;
  std::array<edip::TextGroup, edip::kPickEntries> priorityTexts;
  std::array<bool, edip::kPickEntries> priorityHasText{};
  edip::EdipTextSet monologTexts{kSavePointGroups};
  edip::EdipTextSet menuTexts{kSavePointGroups};
  edip::EdipTextSet idleTexts{kSavePointGroups};
  edip::EdipTextSet clickTexts{kSavePointGroups};

  std::string tempQuest;
  std::string restoreQuest;
  edip::EdipQuestList menuQuests, idleQuests, clickQuests, monologQuests, buildQuests, pointQuests;
  int buildQuestCount = 0;
  std::string treasureQuest;
  std::string bvariantQuest;
  edip::EdipTextSet defaultIdle{kDefaultGroups};
  edip::EdipTextSet defaultClick{kDefaultGroups};
  edip::EdipTextSet defaultMenu{kDefaultGroups};
  edip::EdipTextSet defaultMonolog{kDefaultGroups};
  int defaultActive = 0, defaultMonologWeight = 0, defaultBuild = 0, defaultIdleWeight = 0;
  int menuActive = 0, menuMonolog = 0;
  int defaultActiveCount = 0;
  std::array<std::string, edip::kPickEntries> defaultActiveNames;

  city_map::HoverState hover;
  qelt_engine::NodeHandle hoverHolder;
  qelt_engine::NodeHandle hoverTexts[2];

  bool idleElapsed = false;
  int idleTimer = 0;
  int idleTime = 0;
  bool mainMenuOpen = false;
  bool mainMenuMode = false;

  bool chosen = false;
  std::string currentQuest;
  bool hasText = false;
  edip::TextGroup lines;  // the current choice's own lines

  edip::RecentPicks recent;
  std::string behaviour;  // the label of the last choice

  // The running quest.
  bool running = false;
  std::string questName;
  const CachedQuest* quest = nullptr;  // kept by the quest book
  bool endQuestNextTick = false;
  int actionIndex = 0;
  int actionCount = 0;
  RepeatState repeats;
  QuestActionType actionType = QuestActionType::kUnknown;
  bool endActionNextTick = false;
  int duration = 0;
  int stayDuration = 0;
  int elapsed = 0;
  qelt_engine::FX* motion = nullptr;
  bool hasMotion = false;
  Facing facing = Facing::kLeft;
  int dirx = -1;
  float x = 0;
  float y = 0;
  int alpha = 255;
  // The quest's lines: its own group, or the groups of its dtext key.
  int textCount = 0;
  int textIndex = 0;
  int lineIndex = 0;
  bool dtextFinished = false;
  std::array<edip::TextGroup, kQuestGroups> texts;

  SpeechWindow speech;
  SpeechTimes speechTimes;

  // Nodes and FX made per node stem, FX and free node, reused at every action start.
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
};

namespace _M_EDIP {

// Reads m_edip.lua, builds the guide's nodes, then Reset.
void Init();
// Hover and click on the guide, while the map is enabled.
void Input();
void Update();
// Queues the guide's nodes into the map's draw queue.
void Render();
// The guide's speech window ("m_edip_dtext_main"), drawn after the map's effects, over
// everything of the map but the hover texts.
void RenderSpeechWindow();
void RenderCoverText();
// Weights back to temp 10, memories cleared, a first choice (always the map's branch).
void Reset();
void ResetOnMapReset();
// A named map event ("welcome", "olive", ... or a building's name); restored: that building
// stands restored.
void OnMapEvent(const std::string& event, bool restored);

// The quest the guide runs when a building's construction starts.
const std::string& QuestForRestore();
void RunQuest(const std::string& quest);
// Stops resting, sleeping and speaking; the caller starts a new quest or choice right after.
void Interrupt();
void ChooseBehaviour();
// The behaviour set of that name (m_event_edip.lua); nothing changes without one.
void ApplySavePoint(const std::string& name);
void ClearPriorityQuests();
// One random group of texts.man_edip[key]; nothing when the key has none.
void SayInstantText(const std::string& key);
// Starts the current quest of the record with its lines.
void StartQuest();
// The text "empty" closes. Any other closes the townspeople's windows but those saying a
// quest's line, as a townsperson's opening closes his unless he says one.
void ShowSpeechWindow(const std::string& text, const std::string& kind, int time);
// Another speaker's opening: his window closes unless he is saying a quest's line.
void GiveWayToSpeaker();
// His window closes whatever he says; the quest's next line opens it again.
void CloseSpeechWindow();

const EdipRecord& Record();
EdipRecord& RecordForTests();
void ResetForTests();

}  // namespace _M_EDIP
}  // namespace tolvarin
