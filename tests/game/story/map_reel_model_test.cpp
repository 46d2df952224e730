// The reel's rules of time, waits and gotos, each case a short script of frames.
//
// Script tokens: "u<ms>" an update whose window has hidden, "U<ms>" one whose window still hides,
// "i<ms>" an input frame without a release, "r<ms>" one with a release, "c" Continue, "y"/"n" a
// yes or no click. The trace notes "H" (hiding starts), "R<index>" (an action runs) and "F".
#include "game/story/map_reel_model.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tolvarin_test {
namespace {

using tolvarin::reel::Action;
using tolvarin::reel::Kind;
using tolvarin::reel::Runner;
using tolvarin::reel::Step;

// The kind is derived from the type text through KindOf, so a type the reel does not know can be
// built here like the others. A goto left out is 0, which is a real target, the first action.
Action Act(const std::string& type, int ttime, int yes_goto = 0, int no_goto = 0) {
  Action a;
  a.type = type;
  a.kind = tolvarin::reel::KindOf(type);
  a.ttime = ttime;
  a.yes_goto = yes_goto;
  a.no_goto = no_goto;
  return a;
}

// Plays one script on a fresh Runner and returns the trace. The trace holds the order of events,
// not the token each came on. The actions are copied in before Begin, which only gets their count.
std::string Play(const std::vector<Action>& actions, const std::string& script) {
  Runner r;
  for (std::size_t i = 0; i < actions.size(); ++i) r.actions()[i] = actions[i];
  std::string trace;
  // Stands in for the reel window: after BeginAction a window kind is reported as shown in the
  // same step, so the scripts need no token for it.
  auto begin = [&] {
    r.BeginAction();
    if (tolvarin::reel::IsWindow(r.current().kind)) r.WindowShown();
    trace += "R" + std::to_string(r.index()) + " ";
  };
  // Begin gives false for an empty reel, so no "R" is noted and the first update then answers
  // kFinish.
  if (r.Begin(static_cast<int>(actions.size()))) begin();
  std::istringstream in(script);
  std::string tok;
  while (in >> tok) {
    const char op = tok[0];
    const int ms = tok.size() > 1 ? std::stoi(tok.substr(1)) : 0;
    switch (op) {
      case 'u':
      case 'U': {
        // The second argument tells the runner whether the window has finished hiding. With "U" it
        // stays false, which holds the next action back after kStartHide.
        const Step s = r.Update(ms, op == 'u');
        if (s == Step::kStartHide) trace += "H ";
        if (s == Step::kRun) begin();
        if (s == Step::kFinish) {
          trace += "F ";
          r.Stop();
        }
        break;
      }
      case 'i':
      case 'r': r.Input(ms, op == 'r'); break;
      case 'c': r.Continue(); break;
      case 'y': r.Answer(0); break;
      case 'n': r.Answer(1); break;
      default: ADD_FAILURE() << "unknown token " << tok;
    }
  }
  return trace;
}

struct Case {
  const char* what;
  std::vector<Action> actions;
  const char* script;
  const char* trace;
};

TEST(ReelRunner, EdgeCases) {
  // In the first case U16 starts the hiding, the second U16 changes nothing and u16 lets R1 run.
  // In the guard case i701 and r1 release action 0. Action 1 is then released by a single r1,
  // which could not happen if its 700 ms were counted again from 0.
  const Case cases[] = {
      {"wait 0: a window hides in its first update and the next action runs once it has",
       {Act("win_ok", 0), Act("pause", 0)},
       "U16 U16 u16",
       "R0 H R1 "},
      {"a timed pause runs out, counted by the updates",
       {Act("pause", 100)},
       "u50 u49 u1",
       "R0 F "},
      {"-1: releases in the first 700 ms are ignored, the first after them is taken",
       {Act("win_empty", -1)},
       "r350 u16 r350 u16 i1 u16 r1 u16 u16",
       "R0 H F "},
      {"-1 without a window counts its guard on from the last value",
       {Act("win_empty", -1), Act("pause", -1)},
       "i701 r1 u16 u16 r1 u16",
       "R0 H R1 F "},
      {"-2 waits for Continue; clicks do not release it",
       {Act("win_ok", -2)},
       "r800 u16 c u16 u16",
       "R0 H F "},
      {"below -2 is never released", {Act("win_ok", -3)}, "c r800 u1000 y u1000", "R0 "},
      {"a timed yes/no without a click goes on in order, not to a goto",
       {Act("win_yes_no", 100, 2, 2), Act("pause", 0), Act("pause", 0)},
       "u100 u1 u1 u1",
       "R0 H R1 R2 F "},
      {"a click while the window hides decides: the last one wins",
       {Act("win_yes_no", 100, 1, 2), Act("pause", 0), Act("pause", 0)},
       "u100 y U1 n u1 u1",
       "R0 H R2 F "},
      {"ok on a timed window does not shorten it",
       {Act("win_ok", 500)},
       "u100 c u399 u1 u1",
       "R0 H F "},
      {"a goto back shows the released window again without waiting",
       {Act("win_ok", -2), Act("win_yes_no", -2, 0, 2), Act("pause", 0)},
       "c u1 u1 y u1 u1 u1 u1 n u1 u1 u1",
       "R0 H R1 H R0 H R1 H R2 F "},
      {"an unknown type is a pause of its ttime", {Act("dance", 40)}, "u39 u1", "R0 F "},
      {"a goto at or past count ends the reel",
       {Act("win_yes_no", -2, 5, 0)},
       "y u1 u1",
       "R0 H F "},
      {"no actions: the reel finishes at its first update", {}, "u1", "F "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Play(c.actions, c.script), c.trace);
  }
}

// This write is why a goto back finds no wait: -2 has become 0, so the window shown again starts
// to hide at its next update. Reloading the actions would bring the wait back.
TEST(ReelRunner, AReleasedWaitWritesZeroIntoTheLoadedAction) {
  Runner r;
  r.actions()[0] = Act("win_ok", -2);
  ASSERT_TRUE(r.Begin(1));
  r.BeginAction();
  r.Continue();
  EXPECT_EQ(r.actions()[0].ttime, 0);
  r.actions()[1] = Act("pause", -1);
  // Action 0 already has ttime 0 here, so the answer below meets no wait to release.
  r.Begin(2);
  r.Answer(1);
  EXPECT_EQ(r.answer(), 1) << "the answer is set whether or not the action waits";
}

// The count is limited at both ends: 250 becomes kMaxActions and -3 becomes 0, so an index below
// the count stays inside the action array.
TEST(ReelRunner, CountIsClampedToTheHundredActionsRead) {
  Runner r;
  r.Begin(250);
  EXPECT_EQ(r.count(), tolvarin::reel::kMaxActions);
  r.Begin(-3);
  EXPECT_EQ(r.count(), 0);
}

// Type names match by exact case: "Win_ok" is not "win_ok" and falls to kOther.
TEST(ReelRunner, TypesAreReadByTheirNames) {
  EXPECT_EQ(tolvarin::reel::KindOf("win_yes_no"), Kind::kWinYesNo);
  EXPECT_EQ(tolvarin::reel::KindOf("new_player"), Kind::kNewPlayer);
  EXPECT_EQ(tolvarin::reel::KindOf("Win_ok"), Kind::kOther);
  EXPECT_FALSE(tolvarin::reel::ReadsData(Kind::kNewPlayer));
  EXPECT_TRUE(tolvarin::reel::ReadsData(Kind::kWinEmpty));
}

}  // namespace
}  // namespace tolvarin_test
