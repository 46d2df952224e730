// The map HUD's state and rules, apart from its nodes: the flags other screens read and write, the
// gold counter, the play button's block, the controls a running reel lets through, the idle switch,
// the trophy wait and the mini-game countdown. The screen (a3_map) owns one HudState and answers
// the HudPort below with nodes, buttons, hit areas, sounds and transitions.
//
// Rules easy to break:
// - Input and Update run their steps in a fixed order, and several steps end the frame's handler
//   (a running countdown ends the whole Update).
// - Every control runs only while buttonFilter is empty or the control's own name; the developer
//   keys run under any filter, also "all".
// - The gold counter takes at most one step a frame and never steps past the gold; its gap is
//   counted in 64 bits.
// - The trophy wait holds the HUD's input only while its conditions hold; a reel or a window over
//   the HUD drops it, and it is armed afresh once they are gone.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/base/timers.h"
#include "game/base/transition_request.h"

namespace tolvarin::map_hud {

constexpr int kSlots = 4;
constexpr int kGoldHoldMs = 600;
constexpr int kTrophyWaitMs = 1000;
constexpr int kMinigameSoonMs = 10;
constexpr int kFinalBuyMs = 2000;
// Above these gaps the counter takes its second and its third step.
constexpr std::int64_t kGoldGapMid = 3000;
constexpr std::int64_t kGoldGapFar = 6000;

enum class Panel { kMenu, kView, kPlay, kBuy, kGold, kBack };
enum class Button { kMenu, kView, kHelp, kPlay, kBack };
enum class Area { kInterface, kInterfaceNoBuy, kPlay };

struct GoldCounter {
  int stepMs = 0;
  std::array<int, 3> steps{{1, 1, 1}};
  int elapsedMs = 0;
  bool counting = false;
  CountdownTimer hold;
};

struct HudState {
  // The flags the map, the reels, the view mode, the help overlay and the level read and write.
  int panelMode = 0;
  bool suspended = false;
  bool reelRunning = false;
  std::string buttonFilter;
  bool danger = false;
  bool buying = false;
  bool buyWithheld = false;

  bool hoverDisabledMap = false;
  bool finalBuyAllowed = false;
  CountdownTimer finalBuyTimer;
  bool playBlocked = false;
  bool forbReelStarted = false;
  bool playLive = false;
  bool targetHovered = false;
  bool reminderShown = false;
  bool reminderOnSlot = false;
  int reminderSlot = 0;
  bool trophyWait = false;
  CountdownTimer trophyWaitTimer;
  CountdownTimer minigameTimer;
  int minigameDelay = 0;
  int idleTime = 0;
  int idleMs = 0;
  float lastMouseX = 0.0f;
  float lastMouseY = 0.0f;
  GoldCounter gold;

  // The shop's share of the state as far as the HUD's own steps look at it.
  bool shopClosing = false;
  bool shopArriving = false;
  std::array<bool, kSlots> slotBuilt{};
};

// What the rules ask of the screen and make it do.
class HudPort {
 public:
  virtual bool PointerIn(Area area) const = 0;
  virtual void ProcessButton(Button button) = 0;
  virtual void StartTransition(TransitionId id) = 0;
  virtual void HidePanels() = 0;
  virtual void HidePanel(Panel panel) = 0;
  virtual void EnableMap(bool enabled) = 0;
  virtual void StartReel(const std::string& name) = 0;
  virtual void HintsInput() = 0;
  virtual void OpenIdleView() = 0;
  virtual void PlayMusic(const char* name) = 0;
  virtual void PlayGoldSound(bool down) = 0;
  virtual void RefreshGold() = 0;
  virtual void UpdateReminder() = 0;
  // The shop's steps; they do nothing until the shop is built.
  virtual bool SlotHovered() const { return false; }
  virtual void SlotInput() {}
  virtual void ShopInput() {}
  virtual void ShopClosingStep() {}
  virtual void PurchaseStep() {}

 protected:
  ~HudPort() = default;
};

// The frame's input as the rules see it; the hit areas are asked of the port.
struct InputFrame {
  bool transitionRunning = false;
  bool escReleased = false;
  bool chapterEndKeys = false;  // Shift+A held, Right released
  bool gameEndKeys = false;     // Shift+S held, Right released
  float mouseX = 0.0f;
  float mouseY = 0.0f;
  int frameMs = 0;
};

struct UpdateFrame {
  bool transitionRunning = false;
  bool crashRunning = false;
  bool newTrophies = false;
  int frameMs = 0;
  int gold = 0;
};

// The control of that filter name takes input under the filter.
bool ControlAllowed(const std::string& filter, const char* name);

// change_gold_time and change_gold_num; an entry below 1 counts as 1, so the counter always
// arrives.
void SetGoldSteps(GoldCounter& counter, int stepMs, int near, int mid, int far);
int GoldStepFor(const GoldCounter& counter, std::int64_t gap);
// A counter at rest that holds still for kGoldHoldMs (the window opens, a purchase completes).
void HoldGold(GoldCounter& counter);

struct GoldFrame {
  bool soundPlayed = false;
  bool soundDown = false;
  bool stepped = false;
  bool arrived = false;
};
// One frame of the counter moving goldDraw towards gold.
GoldFrame AdvanceGold(GoldCounter& counter, int gold, int& goldDraw, int frameMs);

// An extra level cannot be started while the gold covers every building it still needs; with none
// missing there is nothing to cover, so play stays open.
bool IsPlayBlocked(const std::string& levelType, std::int64_t gold, std::int64_t missingSum,
                   int missingCount);
// The first slot whose building does not stand, -1 when all four stand.
int FirstUnbuiltSlot(const std::array<bool, kSlots>& built);
// "button_play_forb_1" .. "_4" for slots 0..3.
std::string ForbReelName(int slot);

// A pointer movement of more than one whole pixel on either axis.
bool PointerMoved(float lastX, float lastY, float x, float y);
// One frame of rest at (x, y): true when idleMs has outlasted idleTime (the count starts anew).
// An idleTime of 0 or less never switches.
bool UpdateIdle(HudState& s, float x, float y, int frameMs);

// danger = d; the music follows unless the countdown runs.
void SetMusic(HudState& s, bool d, HudPort& port);
// immediate: kMinigameSoonMs, else minigameDelay; nothing without a pending mini-game.
void StartMinigameTimer(HudState& s, bool immediate, bool minigamePending);

// The frame's steps, in the window's order.
void RunInput(HudState& s, const InputFrame& f, HudPort& port);
// gold is the profile's, goldDraw what the HUD shows and moves.
void RunUpdate(HudState& s, const UpdateFrame& f, int& goldDraw, HudPort& port);

}  // namespace tolvarin::map_hud
