// The field's rules on their own: a recorder view whose FX finish on command, a HUD the test sets
// and a scripted random, on a field of the test's own; layouts drawn as small pictures.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/field/game_field.h"

namespace tolvarin_test {

using tolvarin::FieldPoint;
using tolvarin::FieldPool;
using tolvarin::FieldSlot;

// Every call as one line: "load 3 4 element element_0_7", "fx 3 4 element g_tip", "sound g_hint".
class RecorderView : public tolvarin::FieldView {
 public:
  // These words are part of the lines that tests compare, so changing one breaks expectations in
  // the test files. Slots without a case of their own read as "border".
  static const char* SlotName(FieldSlot slot) {
    switch (slot) {
      case FieldSlot::kElement: return "element";
      case FieldSlot::kFeather: return "feather";
      case FieldSlot::kTile: return "tile";
      case FieldSlot::kSelected: return "selected";
      case FieldSlot::kMonolith: return "monolith";
      case FieldSlot::kLock: return "lock";
      case FieldSlot::kBlastHighlight: return "blast";
      case FieldSlot::kTarget: return "target";
      case FieldSlot::kArrow: return "arrow";
      default: return "border";
    }
  }
  // Besides naming the slot in a line, this text is the key in `running`, so starting, stopping
  // and asking about an effect must all build it here.
  static std::string Cell(int column, int row, FieldSlot slot) {
    return std::to_string(column) + " " + std::to_string(row) + " " + SlotName(slot);
  }
  void LoadNode(int column, int row, FieldSlot slot, const std::string& name) override {
    calls.push_back("load " + Cell(column, row, slot) + " " + name);
  }
  // Coordinates are cut to whole numbers, so 40.9 is recorded as 40; tests need not match floats.
  void PlaceNode(int column, int row, FieldSlot slot, float x, float y, bool restart) override {
    calls.push_back("place " + Cell(column, row, slot) + " " + std::to_string(int(x)) + " " +
                    std::to_string(int(y)) + (restart ? " restart" : ""));
  }
  // The slot counts as busy until StopFx or FinishAll, whatever the effect is called, "nofx"
  // included. Pause and restart are not recorded.
  void StartFx(int column, int row, FieldSlot slot, const std::string& fx, int, int) override {
    calls.push_back("fx " + Cell(column, row, slot) + " " + fx);
    running.insert(Cell(column, row, slot));
  }
  // Goes through StartFx, so it is logged as a plain "fx" line and marks the slot busy; the two
  // points are dropped.
  void StartFxBetween(int column, int row, FieldSlot slot, const std::string& fx, FieldPoint,
                      FieldPoint, int pause, int restart) override {
    StartFx(column, row, slot, fx, pause, restart);
  }
  void StopFx(int column, int row, FieldSlot slot) override {
    calls.push_back("stop " + Cell(column, row, slot));
    running.erase(Cell(column, row, slot));
  }
  // A slot on which nothing was started reads as finished.
  bool FxFinished(int column, int row, FieldSlot slot) const override {
    return running.count(Cell(column, row, slot)) == 0;
  }
  // A made-up grid of 10 px, not the cell's pixel position: cell (3, 4) is at (30, 40) for each
  // slot.
  FieldPoint Position(int column, int row, FieldSlot) const override {
    return {float(column * 10), float(row * 10)};
  }
  FieldPoint Velocity(int, int, FieldSlot) const override { return {}; }
  // Resetting or stopping a pool is logged but frees no ids, so its nodes stay unfinished until
  // FinishAll.
  void ResetPool(FieldPool pool, int layer) override {
    calls.push_back("reset pool " + std::to_string(int(pool)) + " layer " + std::to_string(layer));
  }
  void StopPool(FieldPool pool) override {
    calls.push_back("stop pool " + std::to_string(int(pool)));
  }
  int AddToPool(FieldPool pool, const std::string& node, const std::string& fx, float,
                float) override {
    calls.push_back("pool " + std::to_string(int(pool)) + " " + node + " " + fx);
    // An id is live from here on, and PoolDone stays false for it until FinishAll. The point of
    // the node is not in the line.
    poolIds.insert(nextId);
    return nextId++;
  }
  void MovePoolNode(FieldPool pool, int id, float x, float y) override {
    calls.push_back("move pool " + std::to_string(int(pool)) + " " + std::to_string(id) + " " +
                    std::to_string(int(x)) + " " + std::to_string(int(y)));
  }
  // The pool need not be looked at, because one counter numbers the nodes of all pools. An id that
  // was not given out, such as -1, reads as done.
  bool PoolDone(FieldPool, int id) const override { return poolIds.count(id) == 0; }
  void LoadBorder(int column, int row, int side, const std::string& border,
                  const std::string& variant, std::uint32_t argb) override {
    calls.push_back("border " + std::to_string(column) + " " + std::to_string(row) + " " +
                    std::to_string(side) + " " + border + " " + variant + " " + Hex(argb));
  }
  int AddFadingBorder(const std::string& border, const std::string& variant, std::uint32_t argb,
                      float x, float y, int pause) override {
    calls.push_back("fade " + border + " " + variant + " " + Hex(argb) + " at " +
                    std::to_string(int(x)) + " " + std::to_string(int(y)) + " pause " +
                    std::to_string(pause));
    // The call is logged before the refusal, so a test can see the attempt. A full pool answers -1
    // and uses up no id.
    if (poolFull) return -1;
    poolIds.insert(nextId);
    return nextId++;
  }
  // Eight digits with leading zeros, so 0x80102030 reads "80102030". The buffer has room for those
  // and the closing zero.
  static std::string Hex(std::uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", v);
    return text;
  }
  // Drawing goes into the same list as the other calls, which lets a test check the order in which
  // things are drawn.
  void DrawNode(int column, int row, FieldSlot slot) override {
    calls.push_back("draw " + Cell(column, row, slot));
  }
  void DrawChestPrize(int index) override {
    calls.push_back("draw prize " + std::to_string(index));
  }
  void UpdatePool(FieldPool pool) override {
    calls.push_back("update pool " + std::to_string(int(pool)));
  }
  void PlaySound(const std::string& name) override { calls.push_back("sound " + name); }
  void QueueEffect(const std::string& node, const std::string& fx, float x, float y,
                   int delay) override {
    // The short line keeps the delay without the point, and the point goes to `placed`. Clearing
    // `calls` does not clear that second list.
    calls.push_back("queue " + node + " " + fx + " " + std::to_string(delay));
    placed.push_back("queue " + node + " at " + std::to_string(int(x)) + " " +
                     std::to_string(int(y)) + " after " + std::to_string(delay));
  }
  // "explode vzriv_bomba vzriv_bomba 100 50 after 702"
  void QueueExplosion(const std::string& node, const std::string& fx, float x, float y,
                      int delay) override {
    calls.push_back("explode " + node + " " + fx + " " + std::to_string(int(x)) + " " +
                    std::to_string(int(y)) + " after " + std::to_string(delay));
  }

  // "fly 1 moneta_fly moneta_fly 200 -100 to 300 250 pause 40"
  int AddToPoolBetween(FieldPool pool, const std::string& node, const std::string& fx,
                       FieldPoint from, FieldPoint to, int pause) override {
    calls.push_back("fly " + std::to_string(int(pool)) + " " + node + " " + fx + " " +
                    std::to_string(int(from.x)) + " " + std::to_string(int(from.y)) + " to " +
                    std::to_string(int(to.x)) + " " + std::to_string(int(to.y)) + " pause " +
                    std::to_string(pause));
    // Flying nodes draw their ids from the same counter as AddToPool and finish with them.
    poolIds.insert(nextId);
    return nextId++;
  }
  void QueueSound(const std::string& name, int delay) override {
    calls.push_back("queue sound " + name + " " + std::to_string(delay));
  }

  // Just a log line: a running effect is not carried over to the target slot.
  void CopyNode(int fromColumn, int fromRow, int toColumn, int toRow, FieldSlot slot) override {
    calls.push_back("copy " + Cell(fromColumn, fromRow, slot) + " to " + std::to_string(toColumn) +
                    " " + std::to_string(toRow));
  }

  // Finishes every FX started so far, pool nodes too.
  void FinishAll() {
    running.clear();
    poolIds.clear();
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    // A prefix match also takes longer names: "sound g_select_1" would count "sound g_select_10".
    // Add a trailing space or the rest of the line where that matters.
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  std::vector<std::string> calls;
  std::vector<std::string> placed;  // queued effects with their points
  // Holds Cell() texts, one per busy slot; starting a second effect on a busy slot does not add
  // another.
  std::set<std::string> running;
  std::set<int> poolIds;
  int nextId = 0;
  // Set by a test to make AddFadingBorder fail; the other pool calls do not look at it.
  bool poolFull = false;
};

class TestHud : public tolvarin::FieldHud {
 public:
  // Awards as lines: "score 5 60 at 100 50", "gold 6 100", "combo 2 at 100 50", "progress 8 1 0".
  void AddScore(int kind, int amount, int x, int y) override {
    // Awards have their own list, apart from the view's calls, so money and points can be compared
    // in order without sounds and nodes between them.
    awards.push_back("score " + std::to_string(kind) + " " + std::to_string(amount) + " at " +
                     std::to_string(x) + " " + std::to_string(y));
  }
  // The place of the award is left out, unlike in the score and combo lines.
  void AddGold(int source, int value, int, int) override {
    awards.push_back("gold " + std::to_string(source) + " " + std::to_string(value));
  }
  void AddTime(int source, int amount, int, int) override {
    awards.push_back("time " + std::to_string(source) + " " + std::to_string(amount));
  }
  void AddProgress(int task, int amount, int param) override {
    awards.push_back("progress " + std::to_string(task) + " " + std::to_string(amount) + " " +
                     std::to_string(param));
  }
  void AddCombo(int count, int x, int y) override {
    awards.push_back("combo " + std::to_string(count) + " at " + std::to_string(x) + " " +
                     std::to_string(y));
  }
  void OnMove() override { ++moves; }
  // Keeps the last length reported, not the largest, so a test sees exactly what the field passed
  // on.
  void UpdateMaxChain(int length) override { maxChain = length; }
  int HintDelayMs() const override { return hintDelay; }
  bool CastleLevel() const override { return castle; }
  bool FirstLevelOfGame() const override { return firstLevel; }
  bool CollapseCoins() const override { return collapseCoins; }
  int InterfaceInt(const std::string& key, int index) const override {
    // Handled before the map and the one key that uses the index: index 3 gives 30. Other keys
    // ignore it, and a key not in the map reads 0.
    if (key == "score_chain") return index * 10;
    auto it = interfaceValues.find(key);
    return it == interfaceValues.end() ? 0 : it->second;
  }
  void PuzzleNoMoves() override { ++puzzleNoMoves; }
  void ShowScorePopup(int kind, int amount, int, int) override {
    // The "popup" prefix keeps these apart, so Count("score") does not take a popup for a paid
    // score.
    awards.push_back("popup " + std::to_string(kind) + " " + std::to_string(amount));
  }
  void AddGemGold(int value, int, int, int gem) override {
    // Written as gold from source 5, so Count("gold") includes gems as well.
    awards.push_back("gold 5 " + std::to_string(value) + " gem " + std::to_string(gem));
  }
  std::array<int, 2> InterfacePair(const std::string& key) const override {
    auto it = interfacePairs.find(key);
    return it == interfacePairs.end() ? std::array<int, 2>{0, 0} : it->second;
  }
  int ChipColours() const override { return static_cast<int>(chipSkins.size()); }
  int ChipSkin(int colour) const override {
    // A colour outside the list gives -1. With the default empty list that is the answer for any
    // colour, and the number of colours is 0.
    return colour >= 0 && colour < int(chipSkins.size()) ? chipSkins[colour] : -1;
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& a : awards) n += a.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  // Tasks are looked up by number alone; the second argument plays no part here or in
  // TaskRemaining.
  bool HasOpenTask(int task, int) const override { return openTasks.count(task) > 0; }
  int TaskRemaining(int task, int) const override {
    auto it = remaining.find(task);
    return it == remaining.end() ? 0 : it->second;
  }
  bool AllTasksComplete() const override { return tasksDone; }
  bool CollectChip(int, int, int) override { return false; }
  void SetFieldIdle(bool) override {}
  int TurnsLeft() const override { return turnsLeft; }
  bool ViewOn() const override { return false; }
  std::string LevelFile() const override { return file; }
  std::string LevelMode() const override { return mode; }
  bool BonusLevelCollapse() const override { return collapse; }
  tolvarin::GemNaming Gems() const override { return gems; }
  tolvarin::FieldAppearance Appearance() const override { return appearance; }
  bool BorderColour(std::uint32_t* argb) const override {
    // Counts failed reads too, so a test can tell how often the colour was asked for. On failure
    // *argb is left as the caller had it.
    ++colourReads;
    if (colourReadable) *argb = borderColour;
    return colourReadable;
  }

  std::string file = "t";
  std::string mode = "normal";
  bool tasksDone = false;
  int turnsLeft = 5;
  bool collapse = false;
  tolvarin::GemNaming gems;
  tolvarin::FieldAppearance appearance;
  std::uint32_t borderColour = 0x80102030;
  bool colourReadable = true;
  // Mutable because BorderColour is const in the interface and still has to count.
  mutable int colourReads = 0;
  std::vector<std::string> awards;
  int moves = 0;
  int maxChain = 0;
  int hintDelay = 7000;
  bool castle = false;
  bool firstLevel = false;
  bool collapseCoins = false;
  int puzzleNoMoves = 0;
  std::set<int> openTasks;
  std::map<int, int> remaining;
  std::map<std::string, std::array<int, 2>> interfacePairs;
  std::vector<int> chipSkins;  // levels_chips skin of each colour; its size is num
  // g_interface; score_chain[i] reads i * 10.
  std::map<std::string, int> interfaceValues = {
      {"score_chain_bonus", 7},  {"score_chain_tile", 11},    {"score_lock", 13},
      {"score_flying_bomb", 17}, {"score_element_combo", 19}, {"score_blackchip", 23},
      {"nomoves_pause_1", 1200}, {"nomoves_pause_2", 1500}};
};

// The left button and the mouse as a test sets them for the next frame.
class TestInput : public tolvarin::FieldInput {
 public:
  // The three states are independent and stay as set. A test has to clear `pressed` and `released`
  // itself, or the next frame sees the click again.
  bool ClickDown() const override { return down; }
  bool ClickPressed() const override { return pressed; }
  bool ClickReleased() const override { return released; }
  int MouseX() const override { return x; }
  int MouseY() const override { return y; }
  bool down = false;
  bool pressed = false;
  bool released = false;
  // Far off the field, so a test that does not set the mouse gets no hover and no aim.
  int x = -1000;
  int y = -1000;
};

// Gives the queued values in turn, then `fallback` clamped to the range asked; records each ask.
class ScriptedRandom : public tolvarin::FieldRandom {
 public:
  int RandomBelow(int a, int b) override {
    asked.push_back({a, b});
    int v = fallback;
    if (!queue.empty()) {
      v = queue.front();
      queue.pop_front();
    }
    // Queued values are clamped as well as the fallback: a queued 7 asked for in 0 to 5 gives 4,
    // since b is excluded.
    return v < a ? a : v >= b ? b - 1 : v;
  }
  std::deque<int> queue;
  // The default of 0 gives the low end of a range that starts at 0 or above.
  int fallback = 0;
  std::vector<std::pair<int, int>> asked;
};

// A small LCG, so that a fill is the same on every run.
class SeededRandom : public tolvarin::FieldRandom {
 public:
  explicit SeededRandom(unsigned seed) : state_(seed) {}
  int RandomBelow(int a, int b) override {
    // Unsigned arithmetic wraps without error, which the generator depends on.
    state_ = state_ * 1664525u + 1013904223u;
    // The low 8 bits are dropped because they repeat soonest in such a generator. b must be
    // greater than a, as b - a is the divisor; for 2 and 6 the results are 2 to 5.
    return a + static_cast<int>((state_ >> 8) % static_cast<unsigned>(b - a));
  }

 private:
  unsigned state_;
};

// A layout drawn as text: one string a row from row 0, one character a column from column 0.
// '.' or ' ' no cell, 'o' an empty cell (filled at set-up), 'a'..'g' a chip of colour 0..6
// (skins 0..6), 'B' a black chip of colour 0, 'S' a stone, 'K' a key, 'L' a line bonus,
// 'T' a trigger of colour 0, 'M' an ordinary monolith, 'F' a chip of colour 0 with a feather,
// 'X' a chip of colour 0 under a lock, 'C' a coin, 'N' a coin bundle, 'G' a gem, 'H' a chest,
// 'R' a magnet, 'Y' a destroy bonus, 'D' a closed door, 'P' and 'Q' the entrance and an exit of
// teleport 1.
inline tolvarin::LevelLayout Picture(const std::vector<std::string>& rows, int colours = 4) {
  tolvarin::LevelLayout layout;
  layout.file = "t";
  // Puts the centre of cell (0, 0) at (100, 50), the point the tests expect in their awards; (1,
  // 0) follows at (154, 81).
  layout.startX = 100;
  layout.startY = 50;
  layout.chipNum = colours;
  // Skin and colour share a number, so element_0_2 in a log is the chip drawn as 'c'.
  for (int i = 0; i < colours; ++i) layout.skins[i] = i;
  auto add = [&layout](int code, int column, int row) {
    tolvarin::LayoutElement e;
    e.code = code;
    e.column = column;
    e.row = row;
    layout.elements.push_back(e);
    // The pointer holds until the next add, which may move the elements; the callers below set one
    // field at once and let it go.
    return &layout.elements.back();
  };
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
      const char ch = rows[row][column];
      if (ch == '.' || ch == ' ') continue;
      // Tiles are indexed by row first, while elements take the column first. An 'o' ends up with
      // this tile and no element.
      layout.tiles[row][column] = 1;
      if (ch >= 'a' && ch <= 'g') add(ch - 'a', column, row);
      if (ch == 'B') add(200, column, row);
      if (ch == 'S') add(19, column, row);
      if (ch == 'K') add(43, column, row)->tipDver = 1;
      if (ch == 'L') add(26, column, row);
      if (ch == 'T') add(46, column, row)->cvet = 0;
      if (ch == 'C') add(35, column, row);
      if (ch == 'N') add(36, column, row);
      if (ch == 'G') add(18, column, row);
      if (ch == 'H') add(40, column, row);
      if (ch == 'R') add(20, column, row);
      if (ch == 'Y') add(21, column, row);
      if (ch == 'D') add(44, column, row)->tipDver = 1;
      if (ch == 'P') add(96, column, row)->tip = 1;
      if (ch == 'Q') add(97, column, row)->tip = 1;
      if (ch == 'M') add(82, column, row);
      // Two elements share the cell, the chip and then its feather; the locked chip below is built
      // the same way.
      if (ch == 'F') {
        add(0, column, row);
        add(99, column, row);
      }
      if (ch == 'X') {
        add(0, column, row);
        add(91, column, row);
      }
    }
  }
  return layout;
}

// A field of its own with the three test ports.
struct FieldRig {
  // The field is handed pointers to this rig's own members. The rig cannot be copied, because of
  // the unique_ptr, so those pointers stay right for its whole life.
  FieldRig() : field(std::make_unique<tolvarin::_G_GAMEFIELD>()) {
    field->SetPorts(&view, &hud, &random);
    field->SetInput(&input);
  }
  // The ports are taken away before any member goes, so the field's own destructor runs without
  // them.
  ~FieldRig() {
    field->SetPorts(nullptr, nullptr, nullptr);
    field->SetInput(nullptr);
  }
  tolvarin::_G_GAMEFIELD& operator*() { return *field; }
  // On a rig, `->` reaches the game field and `.` the test's view, HUD, random and input.
  tolvarin::_G_GAMEFIELD* operator->() { return field.get(); }

  RecorderView view;
  TestHud hud;
  ScriptedRandom random;
  TestInput input;
  // Declared last, so it is built after the ports and destroyed before them; keep it below them.
  std::unique_ptr<tolvarin::_G_GAMEFIELD> field;
};

}  // namespace tolvarin_test
