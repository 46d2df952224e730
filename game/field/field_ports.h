// What the field's rules ask of the world around them: the view that holds its nodes, effects,
// pools and sounds; the level play and HUD that it pays and asks; the random numbers it draws.
//
// The rules hold only logic fields, so that tests run them without nodes: a test gives a recorder
// view whose FX finish on command, a HUD of its own and a scripted random. The game gives the null
// view (until the cell nodes come), the level's HUD and the shared generator.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tolvarin {

// The per-cell nodes a view keeps; the six borders follow in HexDirection order.
enum class FieldSlot : int {
  kElement,
  kFeather,
  kTile,
  kSelected,
  kMonolith,
  kLock,
  kBlastHighlight,
  kTarget,
  kArrow,
  kBorder0,
};
constexpr int kFieldSlots = static_cast<int>(FieldSlot::kBorder0) + 6;

// The field's one-shot effect pools and their scene layers.
enum class FieldPool : int {
  kEffect,
  kPickup,
  kHero,
  kTrigger,
  kBorder,
  kTip,
  kBlink,
};
constexpr int kFieldPools = 7;

struct FieldPoint {
  float x = 0.0f;
  float y = 0.0f;
};

class FieldView {
 public:
  virtual ~FieldView() = default;
  // Loads (replaces) the node of a cell's slot by its name; "" drops it.
  virtual void LoadNode(int column, int row, FieldSlot slot, const std::string& name) = 0;
  // Puts it at (x, y); with restart_fx its FX starts again from there.
  virtual void PlaceNode(int column, int row, FieldSlot slot, float x, float y,
                         bool restart_fx) = 0;
  // Starts a named FX on it; pause in ms before it plays; restart mode as the FX layer takes it.
  virtual void StartFx(int column, int row, FieldSlot slot, const std::string& fx, int pause = 0,
                       int restart_mode = 0) = 0;
  // The same from one point to another.
  virtual void StartFxBetween(int column, int row, FieldSlot slot, const std::string& fx,
                              FieldPoint from, FieldPoint to, int pause = 0,
                              int restart_mode = 0) = 0;
  virtual void StopFx(int column, int row, FieldSlot slot) = 0;
  // A node without an FX counts as finished.
  virtual bool FxFinished(int column, int row, FieldSlot slot) const = 0;
  virtual FieldPoint Position(int column, int row, FieldSlot slot) const = 0;
  virtual FieldPoint Velocity(int column, int row, FieldSlot slot) const = 0;
  // Frees every slot of a pool, restarts its ids and gives it its scene layer.
  virtual void ResetPool(FieldPool pool, int layer) = 0;
  virtual void StopPool(FieldPool pool) = 0;
  // A one-shot node with its FX started at (x, y) -> its id, -1 when the pool is full. At
  // (kOwnPlace, kOwnPlace) the node stays where its description puts it (captions).
  static constexpr float kOwnPlace = -1000.0f;
  virtual int AddToPool(FieldPool pool, const std::string& node, const std::string& fx, float x,
                        float y) = 0;
  // Moves a pool node to (x, y) without restarting its FX.
  virtual void MovePoolNode(FieldPool pool, int id, float x, float y) = 0;
  // True when no slot of the pool holds the id any more.
  virtual bool PoolDone(FieldPool pool, int id) const = 0;
  // Loads a side's border node with its variant node as a child tinted argb (replacing both).
  virtual void LoadBorder(int column, int row, int side, const std::string& border,
                          const std::string& variant, std::uint32_t argb) = 0;
  // A fresh copy of such a border into the border pool, fading ("ugasanie_bordyura") from (x, y)
  // after pause_ms; its id, -1 when the pool is full (the copy is then dropped).
  virtual int AddFadingBorder(const std::string& border, const std::string& variant,
                              std::uint32_t argb, float x, float y, int pause_ms) = 0;
  // Steps, updates and draws the slot's node tree; an empty slot draws nothing.
  virtual void DrawNode(int column, int row, FieldSlot slot) = 0;
  virtual void DrawChestPrize(int index) = 0;
  // Frees the pool's finished slots, then draws its layer.
  virtual void UpdatePool(FieldPool pool) = 0;
  virtual void PlaySound(const std::string& name) = 0;
  // A one-shot effect queued on the level's delayed calls, shown after delay_ms.
  virtual void QueueEffect(const std::string& node, const std::string& fx, float x, float y,
                           int delay_ms) = 0;
  // A one-shot node that flies from one point to another, its FX held pause_ms first -> its id,
  // -1 when the pool is full.
  virtual int AddToPoolBetween(FieldPool pool, const std::string& node, const std::string& fx,
                               FieldPoint from, FieldPoint /*to*/, int /*pause_ms*/) {
    return AddToPool(pool, node, fx, from.x, from.y);
  }
  // A sound queued on the level's delayed calls, played after delay_ms.
  virtual void QueueSound(const std::string& /*name*/, int /*delay_ms*/) {}
  // A bomb's explosion queued on the level's delayed calls: the node with its FX in the pickup
  // pool, and its sound, after delay_ms.
  virtual void QueueExplosion(const std::string& /*node*/, const std::string& /*fx*/, float /*x*/,
                              float /*y*/, int /*delay_ms*/) {}
  // The slot's node of one cell becomes a deep copy (with children) of another cell's.
  virtual void CopyNode(int /*fromColumn*/, int /*fromRow*/, int /*toColumn*/, int /*toRow*/,
                        FieldSlot /*slot*/) {}
};

// Draws nothing and remembers nothing: every FX has finished at once.
class NullFieldView : public FieldView {
 public:
  void LoadNode(int, int, FieldSlot, const std::string&) override {}
  void PlaceNode(int, int, FieldSlot, float, float, bool) override {}
  void StartFx(int, int, FieldSlot, const std::string&, int, int) override {}
  void StartFxBetween(int, int, FieldSlot, const std::string&, FieldPoint, FieldPoint, int,
                      int) override {}
  void StopFx(int, int, FieldSlot) override {}
  bool FxFinished(int, int, FieldSlot) const override { return true; }
  FieldPoint Position(int, int, FieldSlot) const override { return {}; }
  FieldPoint Velocity(int, int, FieldSlot) const override { return {}; }
  void ResetPool(FieldPool, int) override {}
  void StopPool(FieldPool) override {}
  int AddToPool(FieldPool, const std::string&, const std::string&, float, float) override {
    return -1;
  }
  void MovePoolNode(FieldPool, int, float, float) override {}
  bool PoolDone(FieldPool, int) const override { return true; }
  void LoadBorder(int, int, int, const std::string&, const std::string&, std::uint32_t) override {}
  int AddFadingBorder(const std::string&, const std::string&, std::uint32_t, float, float,
                      int) override {
    return -1;
  }
  void DrawNode(int, int, FieldSlot) override {}
  void DrawChestPrize(int) override {}
  void UpdatePool(FieldPool) override {}
  void PlaySound(const std::string&) override {}
  void QueueEffect(const std::string&, const std::string&, float, float, int) override {}
};

// What a gem's node name depends on besides the gem.
struct GemNaming {
  bool crash = false;                   // CurrentLevel.mode "crash"
  std::vector<std::string> crashParts;  // levels_crash[<level>].gamefield_part_node
  bool firstLevel = false;              // chapter 0 and level_common 1
  bool castle = false;
};

// levels_fieldappear for the current level: the time between two waves and the origin cells.
struct FieldAppearance {
  int tileTimeMs = 0;
  std::vector<std::pair<int, int>> origins;  // column, row
};

// What the field asks of level play and its HUD.
class FieldHud {
 public:
  virtual ~FieldHud() = default;
  virtual void AddScore(int kind, int amount, int x, int y) = 0;
  virtual void AddGold(int source, int value, int x, int y) = 0;
  virtual void AddTime(int source, int amount, int x, int y) = 0;
  virtual void AddProgress(int task_type, int amount, int param) = 0;
  virtual bool HasOpenTask(int task_type, int param) const = 0;
  virtual bool AllTasksComplete() const = 0;
  // True when a hero slot takes the chip.
  virtual bool CollectChip(int skin, int x, int y) = 0;
  virtual void SetFieldIdle(bool idle) = 0;
  virtual int TurnsLeft() const = 0;
  virtual bool ViewOn() const = 0;
  // CurrentLevel's file and mode.
  virtual std::string LevelFile() const = 0;
  virtual std::string LevelMode() const = 0;
  // debug.is_bonus_level_collapse.
  virtual bool BonusLevelCollapse() const = 0;
  // Read when a gem's node is built.
  virtual GemNaming Gems() const = 0;
  // A level without an entry has no origins.
  virtual FieldAppearance Appearance() const = 0;
  // The level background's "border_color" as ARGB; false when it cannot be read.
  virtual bool BorderColour(std::uint32_t* argb) const = 0;

  // Level play that the chains call; until the panels come each does the least.
  virtual void AddCombo(int /*count*/, int /*x*/, int /*y*/) {}
  virtual void OnMove() {}
  virtual void UpdateMaxChain(int /*length*/) {}
  virtual void UpdateMaxCombo(int /*combo*/) {}
  virtual void UpdateMaxChainBonuses(int /*count*/) {}
  virtual int HintDelayMs() const { return 7000; }
  virtual bool CastleLevel() const { return false; }
  // Chapter 0 and level_common 0: the player's very first level.
  virtual bool FirstLevelOfGame() const { return false; }
  // debug.is_collapse_coins.
  virtual bool CollapseCoins() const { return false; }
  // g_interface[key] (index 0) or g_interface[key][index]; a missing value reads 0.
  virtual int InterfaceInt(const std::string& /*key*/, int /*index*/ = 0) const { return 0; }
  virtual int TaskRemaining(int /*task_type*/, int /*param*/) const { return 0; }
  virtual void FillMonolithCounter() {}
  // Ends a puzzle level that has no move left, unless every task is complete.
  virtual void PuzzleNoMoves() {}
  virtual void FireTargeted() {}
  virtual void LogActiveHero(int /*x*/, int /*y*/) {}
  // A score pop-up that adds nothing (kind 2 the monolith style).
  virtual void ShowScorePopup(int /*kind*/, int /*amount*/, int /*x*/, int /*y*/) {}
  // The gem's gold, flown from its picture.
  virtual void AddGemGold(int value, int x, int y, int /*gemNumber*/) { AddGold(5, value, x, y); }
  // g_interface[key][1] and [2]; a value that is not a table reads {0, 0} with one Warning.
  virtual std::array<int, 2> InterfacePair(const std::string& key) const {
    return {InterfaceInt(key, 1), InterfaceInt(key, 2)};
  }
  // levels_chips[<level>]: the number of colours and their skins (skins[k] of colour k).
  virtual int ChipColours() const { return 0; }
  virtual int ChipSkin(int /*colour*/) const { return -1; }
  // levels_chests[<level>]: rows score, gold, spec, time, coins of {weight, min, max}.
  virtual std::array<std::array<int, 3>, 5> ChestPrizes() const { return {}; }
};

// The level's HUD as it stands: the current level, the debug flags, the field's idle report, the
// background's border colour, the timer panel's awards and the tasks panel are real.
class GameFieldHud : public FieldHud {
 public:
  // The level's tasks panel.
  void AddProgress(int task_type, int amount, int param) override;
  bool HasOpenTask(int task_type, int param) const override;
  bool AllTasksComplete() const override;
  int TaskRemaining(int task_type, int param) const override;
  void FillMonolithCounter() override;
  bool CollectChip(int, int, int) override { return false; }
  // Into LevelStats, where the level scene asks for it.
  void SetFieldIdle(bool idle) override;
  int TurnsLeft() const override;
  bool ViewOn() const override { return false; }
  std::string LevelFile() const override;
  std::string LevelMode() const override;
  bool BonusLevelCollapse() const override;
  GemNaming Gems() const override;
  FieldAppearance Appearance() const override;
  bool BorderColour(std::uint32_t* argb) const override;
  // The timer panel books and shows what the field pays.
  void AddScore(int kind, int amount, int x, int y) override;
  void AddGold(int source, int value, int x, int y) override;
  void AddGemGold(int value, int x, int y, int gemNumber) override;
  void AddTime(int source, int amount, int x, int y) override;
  void AddCombo(int count, int x, int y) override;
  void ShowScorePopup(int kind, int amount, int x, int y) override;
  // The level's statistics count the chains.
  void OnMove() override;
  void UpdateMaxChain(int length) override;
  void UpdateMaxCombo(int combo) override;
  void UpdateMaxChainBonuses(int count) override;
  void PuzzleNoMoves() override;
  int HintDelayMs() const override;
  bool CastleLevel() const override;
  bool FirstLevelOfGame() const override;
  bool CollapseCoins() const override;
  int InterfaceInt(const std::string& key, int index = 0) const override;
  std::array<int, 2> InterfacePair(const std::string& key) const override;
  int ChipColours() const override;
  int ChipSkin(int colour) const override;
  std::array<std::array<int, 3>, 5> ChestPrizes() const override;
};

class FieldRandom {
 public:
  virtual ~FieldRandom() = default;
  // An integer in [a, b-1]; the field never asks when b - a < 2.
  virtual int RandomBelow(int a, int b) = 0;
};

// The shared generator of the game.
class GameFieldRandom : public FieldRandom {
 public:
  int RandomBelow(int a, int b) override;
};

// The left button and the mouse as the chain input reads them, in canvas pixels.
class FieldInput {
 public:
  virtual ~FieldInput() = default;
  virtual bool ClickDown() const = 0;
  virtual bool ClickPressed() const = 0;
  virtual bool ClickReleased() const = 0;
  virtual int MouseX() const = 0;
  virtual int MouseY() const = 0;
};

// KeyClick and the engine's mouse position, truncated to whole pixels.
class GameFieldInput : public FieldInput {
 public:
  bool ClickDown() const override;
  bool ClickPressed() const override;
  bool ClickReleased() const override;
  int MouseX() const override;
  int MouseY() const override;
};

}  // namespace tolvarin
