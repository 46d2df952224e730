/*
 * Turns a comic's data into a script of steps and runs it on one millisecond clock. ReadComic adds
 * up the step times and marks which parts each step holds; Start takes that script over and puts
 * the clock back to zero. Advance, called once a frame, then hands out the index of a step that is
 * due. Click and Skip only move the clock or the step index, so the step they lead to still comes
 * out of the next Advance.
 */
#include "game/menus/comic_timeline.h"

#include <utility>

namespace tolvarin::comics {

ComicScript ReadComic(const DataReader& comic) {
  ComicScript s;
  s.backName = comic.Text("back_name");
  s.intName = comic.Text("int_name");
  s.skipBlockedTime = comic.Int("skip_blocked_time");
  // The data counts steps from 1 and the script from 0: 5 becomes 4, and 0 becomes -1, which
  // HasFinalScenes refuses.
  s.finalScenesStart = comic.Int("final_scenes_start_step") - 1;
  const DataReader scenes = comic.Sub("scenes");
  int count = scenes.Length();
  if (count > kMaxSteps) {
    LogDataWarning(comic.file(), scenes.path(), "more than 100 steps, the rest left out");
    count = kMaxSteps;
  }
  int time = 0;
  for (int i = 0; i < count; ++i) {
    const DataReader e = scenes.Sub(i + 1);
    ComicStep st;
    // Own times of 500, 0 and 700 give 500, 500 and 1200.
    time += e.Int("time");
    st.timeMs = time;
    if ((st.hasPers = e.Has("pers"))) {
      const DataReader p = e.Sub("pers");
      st.pers = p.Text(1);
      st.persAppear = p.Bool(2);
    }
    if (e.Has("reel")) {
      const DataReader r = e.Sub("reel");
      st.reel = r.Text(1);
      st.reelSlot = r.Int(2);
      st.reelAction = r.Int(3);
      st.hasReel = st.reelSlot >= 0 && st.reelSlot < kReelSlots;
      if (!st.hasReel) LogDataWarning(comic.file(), r.path(), "reel slot outside 0..19, left out");
    }
    const auto text = [&e](const char* key, bool* has, std::string* value) {
      *has = e.Has(key);
      if (*has) *value = e.Text(key);
    };
    text("frame", &st.hasFrame, &st.frame);
    text("text", &st.hasText, &st.text);
    text("voice", &st.hasVoice, &st.voice);
    text("music", &st.hasMusic, &st.music);
    text("sound", &st.hasSound, &st.sound);
    if ((st.hasClose = e.Has("close"))) st.close = e.Bool("close");
    if ((st.hasSkip = e.Has("skip"))) st.skip = e.Bool("skip");
    // The key's presence alone sets the flag; its value is not read.
    st.reelEnd = e.Has("reelend");
    s.steps.push_back(std::move(st));
  }
  return s;
}

void Timeline::Start(ComicScript script) {
  script_ = std::move(script);
  stepIndex_ = 0;
  clockMs_ = 0;
  finished_ = false;
  clickAdvance_ = false;
  clickBlocked_ = false;
  clickBlockedMs_ = 0;
}

int Timeline::Advance(int ms) {
  if (finished_) return kNothing;
  if (clickBlocked_) {
    clickBlockedMs_ += ms;
    // The block outlasts the exact time: with 1000 and frames of 100 ms the tenth frame only
    // reaches 1000, so the eleventh lifts it.
    if (clickBlockedMs_ > script_.skipBlockedTime) clickBlocked_ = false;
  }
  clockMs_ += ms;
  const int count = static_cast<int>(script_.steps.size());
  if (stepIndex_ >= count) return kEnd;
  if (clockMs_ < script_.steps[static_cast<std::size_t>(stepIndex_)].timeMs) return kNothing;
  return stepIndex_++;
}

void Timeline::BlockClicks() {
  clickBlocked_ = true;
  clickBlockedMs_ = 0;
}

void Timeline::Click() {
  if (finished_ || !clickAdvance_ || clickBlocked_) return;
  if (stepIndex_ >= static_cast<int>(script_.steps.size())) return;
  // Later steps come earlier by the same amount: with steps at 2000 and 2500, a click at 300
  // leaves 500 ms between them.
  clockMs_ = script_.steps[static_cast<std::size_t>(stepIndex_)].timeMs;
}

bool Timeline::HasFinalScenes() const {
  return script_.finalScenesStart > 0 &&
         script_.finalScenesStart < static_cast<int>(script_.steps.size());
}

bool Timeline::Skip() {
  if (!HasFinalScenes()) return false;
  // The steps in between are passed over and never fire, so whatever they would have changed stays
  // as it is.
  stepIndex_ = script_.finalScenesStart;
  clockMs_ = script_.steps[static_cast<std::size_t>(stepIndex_)].timeMs;
  return true;
}

}  // namespace tolvarin::comics
