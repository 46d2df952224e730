/*
 * Decides how a building draws, hovers, takes clicks and times its construction, using only the
 * values passed in. The caller owns HoverState and ConstructionState and hands them back each
 * frame; the returned HoverChange and ConstructionStep tell what happened in that one frame.
 * StepConstruction does nothing until StartConstructionClock has been called.
 */
#include "game/city/building_model.h"

namespace tolvarin::city_map {

// The mark is stripped first, so the rest works on the plain code: 11005 sets noEffect and becomes
// 1005, which is kAtRow with row 5. Code 500 matches no case and keeps kNone.
LookCode DecodeLookCode(int code) {
  LookCode look;
  if (code >= kNoEffectCode) {
    look.noEffect = true;
    code -= kNoEffectCode;
  }
  look.drawOrder = code;
  if (code == 0) {
    look.call = DrawCall::kBottom;
  } else if (code == 1) {
    look.call = DrawCall::kByY;
  } else if (code == 2) {
    look.call = DrawCall::kTop;
  } else if (code >= kRowCodeBase && code < kNoEffectCode) {
    look.call = DrawCall::kAtRow;
    look.row = code - kRowCodeBase;
  }
  return look;
}

bool IsTutorialSavePoint(const std::string& savePoint) {
  static const char* const kTutorial[] = {"ch_01_level_01", "ch_01_level_01_2", "ch_01_level_01_3",
                                          "ch_01_level_02", "build_house1"};
  for (const char* name : kTutorial)
    if (savePoint == name) return true;
  return false;
}

ClickVerdict ClickGate(const ClickRequest& request, const ClickBlocks& blocks) {
  ClickVerdict verdict;
  bool hit = false;
  if (request.automatic) {
    hit = request.zoneCount > 0;
  } else if (request.hitZone >= 0 && request.hitZone < request.zoneCount) {
    hit = true;
    verdict.zone = request.hitZone;
  }
  // The verdict's zone stays 0 unless a manual hit sets it, so an automatic click is held to zone
  // 0's block.
  const bool zoneBlocked = verdict.zone >= 0 && verdict.zone < kMaxClickZones &&
                           !blocks.zoneAllowed[static_cast<std::size_t>(verdict.zone)];
  const bool locked = IsTutorialSavePoint(request.lastSavePoint) ||
                      request.building == "any_object_that_no_click" || !blocks.clicksAllowed ||
                      zoneBlocked || !hit;
  verdict.accepted = !locked || request.building == "build_edip";
  return verdict;
}

// With frames of 16 ms the text starts in the 32nd frame: 31 frames make 496 ms, 32 make 512,
// which exceeds 500.
HoverChange StepHover(HoverState& hover, bool over, float pointerX, int screenWidth, int deltaMs) {
  HoverChange change;
  if (over) {
    if (!hover.hovering) {
      hover.hovering = true;
      hover.textShown = false;
      hover.hoverMs = 0;
    }
    if (!hover.textShown) {
      hover.hoverMs += deltaMs;
      if (hover.hoverMs > kHoverDelayMs) {
        hover.textShown = true;
        // On a screen 1024 wide, a pointer at 512 already counts as right.
        hover.side = pointerX >= static_cast<float>(screenWidth / 2) ? 1 : 0;
        hover.textVisible = true;
        change.showSide = hover.side;
      }
    }
  } else {
    hover.hoverMs = 0;
    if (hover.hovering) {
      hover.hovering = false;
      // Leaving before the delay has passed reports no side, because no text was started that
      // would need fading out.
      if (hover.textShown) change.hideSide = hover.side;
      hover.tailRunning = true;
      hover.tailMs = 0;
    }
  }
  if (!hover.hovering && hover.textVisible) {
    // A tail that never started counts as over, as a timer that is not running does.
    if (hover.tailRunning) {
      hover.tailMs += deltaMs;
      if (hover.tailMs > kHoverTailMs) hover.tailRunning = false;
    }
    if (!hover.tailRunning) hover.textVisible = false;
  }
  return change;
}

void StartConstructionClock(ConstructionState& c) {
  c.secondEffectPending = true;
  c.secondEffectMs = 0;
  c.constructing = true;
  c.elapsedMs = 0;
}

ConstructionStep StepConstruction(ConstructionState& c, int deltaMs) {
  ConstructionStep step;
  if (!c.constructing) return step;
  c.elapsedMs += deltaMs;
  if (c.elapsedMs > kConstructMs) {
    c.constructing = false;
    step.ended = true;
  }
  // This clock runs apart from the phase's own and is stepped even in the frame that ends it, so a
  // single frame of 6000 ms reports both ended and secondEffect.
  if (c.secondEffectPending) {
    c.secondEffectMs += deltaMs;
    if (c.secondEffectMs > kSecondEffectMs) {
      c.secondEffectPending = false;
      step.secondEffect = true;
    }
  }
  return step;
}

std::string ChapterFinalSavePoint(int chapter) {
  return "ch_0" + std::to_string(chapter) + "_level_final";
}

}  // namespace tolvarin::city_map
