// The rules of a comic's timeline, apart from its nodes: steps at cumulative times on one clock,
// at most one step a frame, clicks that move the clock to the next step, a caption's block on
// clicks, and the close action's jump to the final scenes.
//
// Rules easy to break:
// - A step's time is the sum of its own "time" and those of the steps before it; the clock is not
//   reset when a step fires, so steps at one time fire on consecutive frames.
// - Past the last step the comic ends, so that a comic without "reelend" never leaves the player
//   on a still screen; a final-scenes step past the end gives no jump.
#pragma once

#include <string>
#include <vector>

#include "game/base/data_reader.h"

namespace tolvarin::comics {

constexpr int kMaxSteps = 100;
constexpr int kReelSlots = 20;

struct ComicStep {
  int timeMs = 0;  // cumulative
  bool hasPers = false, persAppear = false;
  std::string pers;
  bool hasReel = false;
  std::string reel;
  int reelSlot = 0;
  int reelAction = 0;  // 0 a new node, 1 its FX started, 2 hidden
  bool hasFrame = false, hasText = false, hasVoice = false, hasMusic = false, hasSound = false;
  std::string frame, text, voice, music, sound;
  bool hasClose = false, close = false;
  bool hasSkip = false, skip = false;
  bool reelEnd = false;
};

struct ComicScript {
  std::string backName, intName;
  int skipBlockedTime = 0;
  // 0-based; -1 when the comic has none.
  int finalScenesStart = -1;
  std::vector<ComicStep> steps;
};

// a23_comics.<name> of the game's data. More than 100 steps are cut to 100, and a reel part whose
// slot lies outside 0..19 is left out, each with one line.
ComicScript ReadComic(const DataReader& comic);

// What Advance asks its caller to do this frame.
constexpr int kNothing = -1;
constexpr int kEnd = -2;

class Timeline {
 public:
  void Start(ComicScript script);
  const ComicScript& script() const { return script_; }
  int stepIndex() const { return stepIndex_; }
  int clockMs() const { return clockMs_; }
  bool finished() const { return finished_; }
  bool clickAdvance() const { return clickAdvance_; }
  bool clickBlocked() const { return clickBlocked_; }

  // One frame of ms: the index of the step to fire now (then counted as fired), kEnd when the
  // steps have run out, or kNothing.
  int Advance(int ms);
  // A caption step: clicks are refused until skipBlockedTime has passed.
  void BlockClicks();
  void SetClickAdvance(bool on) { clickAdvance_ = on; }
  // A click: the next step fires at the next Advance, when clicks advance and are not blocked.
  void Click();
  // The close action: true when it jumped to the final scenes; false when the comic is to end.
  bool Skip();
  void Finish() { finished_ = true; }
  bool HasFinalScenes() const;

 private:
  ComicScript script_;
  int stepIndex_ = 0;
  int clockMs_ = 0;
  bool finished_ = false;
  bool clickAdvance_ = false;
  bool clickBlocked_ = false;
  int clickBlockedMs_ = 0;
};

}  // namespace tolvarin::comics
