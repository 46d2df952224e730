/*
 * Carries out the map HUD's rules for one frame, changing a HudState and leaving whatever is seen
 * or heard to a HudPort. RunInput and RunUpdate are the frame's two entry points, and most other
 * functions are steps they call or setters that prepare their timers and counters. The two meet in
 * the shared flags: while the mini-game countdown, the trophy wait, the shop's closing or a
 * purchase is under way in RunUpdate, RunInput returns early.
 */
#include "game/city/map_hud_model.h"

#include <algorithm>
#include <cmath>

namespace tolvarin::map_hud {
namespace {

const char* const kLevelExtra = "level_extra";

int AtLeastOne(int v) { return std::max(v, 1); }

bool Allowed(const HudState& s, const char* name) { return ControlAllowed(s.buttonFilter, name); }

// The new trophies may be waited for: nothing else holds the map.
bool TrophyWaitMayRun(const HudState& s, const UpdateFrame& f) {
  return !s.reelRunning && !f.transitionRunning && !s.suspended && !s.shopClosing && !s.buying;
}

// Step 7d; false when the play control ends the frame's input.
bool PlayInput(HudState& s, HudPort& port) {
  const bool in_play = port.PointerIn(Area::kPlay);
  // With the reminder not on a slot, the play button is the target it points to.
  if (!s.reminderOnSlot && in_play) s.targetHovered = true;
  if (!s.playBlocked) {
    s.playLive = true;
    port.ProcessButton(Button::kPlay);
    return true;
  }
  // Leaving the area arms the reel again, so a blocked button starts it once per visit of the
  // pointer and not on each frame spent over it.
  if (!in_play) {
    s.forbReelStarted = false;
    return true;
  }
  if (s.forbReelStarted) return true;
  s.forbReelStarted = true;
  // With all slots built the result is -1 and no reel starts, yet this frame's input still ends
  // here.
  const int slot = FirstUnbuiltSlot(s.slotBuilt);
  if (slot >= 0) port.StartReel(ForbReelName(slot));
  return false;
}

// Step 2 of Update; true when transition 13 is due.
bool TrophyWait(HudState& s, const UpdateFrame& f) {
  if (!TrophyWaitMayRun(s, f) || !f.newTrophies) {
    s.trophyWait = false;
    s.trophyWaitTimer = CountdownTimer();
    return false;
  }
  // The frame that arms the wait does not advance it, so the transition is due on a later frame at
  // the earliest.
  if (!s.trophyWait) {
    s.trophyWait = true;
    s.trophyWaitTimer.Start(kTrophyWaitMs);
    return false;
  }
  if (!s.trophyWaitTimer.Advance(f.frameMs)) return false;
  s.trophyWait = false;
  return true;
}

}  // namespace

bool ControlAllowed(const std::string& filter, const char* name) {
  return filter.empty() || filter == name;
}

void SetGoldSteps(GoldCounter& counter, int stepMs, int near, int mid, int far) {
  counter.stepMs = stepMs;
  counter.steps = {{AtLeastOne(near), AtLeastOne(mid), AtLeastOne(far)}};
  // Clearing both makes the next change of gold start a full interval and sound again.
  counter.elapsedMs = 0;
  counter.counting = false;
}

int GoldStepFor(const GoldCounter& counter, std::int64_t gap) {
  // Both tests are strict: a gap of 6000 still takes the middle step, and one of 3000 the near
  // step.
  if (gap > kGoldGapFar) return counter.steps[2];
  if (gap > kGoldGapMid) return counter.steps[1];
  return counter.steps[0];
}

void HoldGold(GoldCounter& counter) { counter.hold.Start(kGoldHoldMs); }

GoldFrame AdvanceGold(GoldCounter& counter, int gold, int& goldDraw, int frameMs) {
  GoldFrame out;
  // Held time is not added to elapsedMs, so the counter does not catch up on it afterwards.
  if (!counter.hold.Advance(frameMs)) return out;
  if (goldDraw == gold) return out;
  if (!counter.counting) {
    out.soundPlayed = true;
    out.soundDown = goldDraw > gold;
    counter.counting = true;
  }
  counter.elapsedMs += frameMs;
  // The remainder is kept: with stepMs 50 and frames of 30 ms, the second frame reaches 60, takes
  // a step and leaves 10.
  if (counter.elapsedMs > counter.stepMs) {
    counter.elapsedMs -= counter.stepMs;
    const std::int64_t from = goldDraw;
    const std::int64_t to = gold;
    const std::int64_t gap = to > from ? to - from : from - to;
    // The step is cut to the gap: from 9990 to 10000 with a step of 25 the counter moves 10 and
    // arrives.
    const std::int64_t step = std::min<std::int64_t>(GoldStepFor(counter, gap), gap);
    goldDraw = static_cast<int>(to > from ? from + step : from - step);
    out.stepped = true;
  }
  if (goldDraw == gold) {
    counter.counting = false;
    out.arrived = true;
  }
  return out;
}

bool IsPlayBlocked(const std::string& levelType, std::int64_t gold, std::int64_t missingSum,
                   int missingCount) {
  return levelType == kLevelExtra && missingCount > 0 && gold >= missingSum;
}

int FirstUnbuiltSlot(const std::array<bool, kSlots>& built) {
  for (int i = 0; i < kSlots; ++i)
    if (!built[static_cast<std::size_t>(i)]) return i;
  return -1;
}

std::string ForbReelName(int slot) { return "button_play_forb_" + std::to_string(slot + 1); }

bool PointerMoved(float lastX, float lastY, float x, float y) {
  // The cast drops the fraction, so a shift of 1.9 counts as 1 and is no movement, while 2.0 is.
  return static_cast<int>(std::fabs(x - lastX)) > 1 || static_cast<int>(std::fabs(y - lastY)) > 1;
}

bool UpdateIdle(HudState& s, float x, float y, int frameMs) {
  s.idleMs += frameMs;
  if (PointerMoved(s.lastMouseX, s.lastMouseY, x, y)) s.idleMs = 0;
  bool fire = false;
  // As in the main menu, an idle time the data lacks switches never, not at every still frame.
  if (s.idleTime > 0 && s.idleMs > s.idleTime) {
    s.idleMs = 0;
    fire = true;
  }
  // The position is stored on every call, so a drift too slow to count within one frame never adds
  // up to a movement.
  s.lastMouseX = x;
  s.lastMouseY = y;
  return fire;
}

void SetMusic(HudState& s, bool d, HudPort& port) {
  s.danger = d;
  if (!s.minigameTimer.IsRunning()) port.PlayMusic(d ? "music_map_danger" : "music_map");
}

void StartMinigameTimer(HudState& s, bool immediate, bool minigamePending) {
  if (!minigamePending) return;
  s.minigameTimer.Start(immediate ? kMinigameSoonMs : s.minigameDelay);
}

void RunInput(HudState& s, const InputFrame& f, HudPort& port) {
  // Cleared ahead of the early returns, so the flag cannot stay set on a frame that does not reach
  // the play button.
  s.playLive = false;
  if (f.transitionRunning || s.suspended) return;
  if (s.minigameTimer.IsRunning() || s.trophyWait || s.shopClosing || s.buying) return;
  s.targetHovered = false;

  if (f.chapterEndKeys) {
    port.StartTransition(TransitionId::MapToChapterEnd);
    return;
  }
  if (f.gameEndKeys) {
    port.StartTransition(TransitionId::MapToGameEnd);
    return;
  }

  // The map is switched just when the pointer crosses the edge; hoverDisabledMap remembers that
  // the HUD owes the map an enable.
  if (!s.reelRunning && s.panelMode == 0) {
    const bool over = port.PointerIn(s.buyWithheld ? Area::kInterfaceNoBuy : Area::kInterface);
    if (over && !s.hoverDisabledMap) {
      port.EnableMap(false);
      s.hoverDisabledMap = true;
    } else if (!over && s.hoverDisabledMap) {
      port.EnableMap(true);
      s.hoverDisabledMap = false;
    }
  }

  if (s.panelMode == 0) {
    // Esc shares the menu button's filter, so it is dead while another control is the one let
    // through.
    if (Allowed(s, "menu")) {
      if (f.escReleased) {
        port.HidePanels();
        port.StartTransition(TransitionId::MapToMenu);
        return;
      }
      port.ProcessButton(Button::kMenu);
    }
    if (Allowed(s, "view")) port.ProcessButton(Button::kView);
    if (Allowed(s, "help")) port.ProcessButton(Button::kHelp);
    if (Allowed(s, "play") && !PlayInput(s, port)) return;
    if (s.buttonFilter.empty()) port.HintsInput();
    port.SlotInput();
  }

  // panelMode is read again because the slots' input above may have opened the shop.
  if (!s.reelRunning && s.panelMode == 0 && !port.SlotHovered()) {
    if (UpdateIdle(s, f.mouseX, f.mouseY, f.frameMs)) port.OpenIdleView();
  }

  if (s.panelMode == 1 && !s.shopArriving) {
    if (Allowed(s, "back")) port.ProcessButton(Button::kBack);
    port.ShopInput();
  }
}

void RunUpdate(HudState& s, const UpdateFrame& f, int& goldDraw, HudPort& port) {
  if (s.minigameTimer.IsRunning()) {
    if (s.minigameTimer.Advance(f.frameMs)) port.StartTransition(TransitionId::MapToCrash);
    return;
  }

  if (TrophyWait(s, f)) port.StartTransition(TransitionId::MapToTrophies);

  if (f.crashRunning && !s.danger) SetMusic(s, true, port);
  if (!f.crashRunning && s.danger) SetMusic(s, false, port);

  // The timer answers true on every frame after its end: the panel slides out once, or a slide
  // restarted each frame would never arrive.
  if (s.finalBuyAllowed && s.finalBuyTimer.Advance(f.frameMs) && !s.buyWithheld) {
    s.buyWithheld = true;
    port.HidePanel(Panel::kBuy);
  }

  if (s.shopClosing) {
    port.ShopClosingStep();
    return;
  }
  // Runs ahead of the counter, so a hold started by the finished purchase already applies to this
  // frame.
  if (s.buying) port.PurchaseStep();

  const GoldFrame g = AdvanceGold(s.gold, f.gold, goldDraw, f.frameMs);
  if (g.soundPlayed) port.PlayGoldSound(g.soundDown);
  if (g.stepped) port.RefreshGold();
  if (g.arrived) port.UpdateReminder();
}

}  // namespace tolvarin::map_hud
