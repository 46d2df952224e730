// The game field: the one `_G_GAMEFIELD` with its 16 x 11 hexagonal grid, a view and a content
// record per cell, the chain, the move groups, the blast slots, the removal schedule and the
// spawn rules. Nothing of it is allocated per level.
//
// Rules easy to break:
// - A cell's index is column*11 + row; scans go row by row from the top, and within a row from
//   the left, so where a scan stops early the first cell in that order wins.
// - The records hold logic only. Every node, FX, pool and sound goes through the FieldView port;
//   what level play answers goes through FieldHud; every draw through FieldRandom, and only when
//   the range holds two values or more (as the shared generator draws nothing then).
// - Odd columns sit half a row lower: their side neighbours are in rows row and row+1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/field/field_ports.h"
#include "game/field/level_layout.h"

namespace tolvarin {

constexpr int kRemovalEntries = 100;
constexpr int kMoveGroups = 58;
constexpr int kGroupEntries = 85;
constexpr int kSpawnSlots = 25;
constexpr int kBlastColumns = 10;
constexpr int kNeighbourModes = 11;

// The element of a cell; -1 none. Chips 0..6 are colour indices into levels_chips skin.
using CellKind = int;
constexpr CellKind kKindNone = -1;
constexpr CellKind kKindGem = 7;
constexpr CellKind kKindStone = 8;
constexpr CellKind kKindReserved = 9;
constexpr CellKind kKindTime = 15;
constexpr CellKind kKindMagnet = 20;
constexpr CellKind kKindDestroy = 21;
constexpr CellKind kKindLineFirst = 26;
constexpr CellKind kKindBomb = 31;
constexpr CellKind kKindMegaBomb = 32;
constexpr CellKind kKindCoin = 35;
constexpr CellKind kKindCoinBundle = 36;
constexpr CellKind kKindChest = 40;
constexpr CellKind kKindCombo = 41;
constexpr CellKind kKindKey = 43;
constexpr CellKind kKindDoor = 44;
constexpr CellKind kKindTrigger = 46;
constexpr CellKind kKindPortEntrance = 96;
constexpr CellKind kKindPortExit = 97;

// 0 u, 1 u_r, 2 d_r, 3 d, 4 d_l, 5 u_l.
using HexDirection = int;
// The mode of the blast resolver and of the lightning lines.
enum BlastMode : int { kBlastExplode = 0, kBlastPreview = 1, kBlastReset = 2 };
// 0 none, then the hero's name index plus one.
using HeroIndex = int;

struct NodeSlot {
  std::uint32_t first = 0;  // the low byte is the active flag
  std::uint32_t second = 0;
  bool active() const { return (first & 0xff) != 0; }
  void SetActive(bool on) { first = (first & ~0xffu) | (on ? 1u : 0u); }
};

struct SpawnPhase {
  int minDrops = 0;
  int maxDrops = 0;
  int chance = 0;
  int extra = 0;
};

// One rule per SpawnKind as parallel arrays; slot 24 is kept but never filled.
struct SpawnRule {
  std::array<int, kSpawnSlots> phaseCount{};
  std::array<int, kSpawnSlots> limit{};
  std::array<std::array<SpawnPhase, kSpawnPhases>, kSpawnSlots> phases{};
  std::array<int, kSpawnSlots> dropsDue{};
  std::array<int, kSpawnSlots> dropsCounted{};
  std::array<int, kSpawnSlots> phase{};
};

struct LevelCounts {
  int tiledCellCount = 0;
  int gemCount = 0;
  int monolithCount = 0;
  int chestCount = 0;
  int featherCount = 0;
  int stoneCount = 0;
  int bonusCount = 0;
  int comboElementCount = 0;
};

struct CellPos {
  int column = -1;
  int row = -1;
};

struct ChainEntry {
  bool taken = false;
  int column = 0;
  int row = 0;
};

struct CellEntry {
  bool used = false;
  int column = 0;
  int row = 0;
  int code = 0;
  bool pending = false;
};

struct BlastSlot {
  bool used = false;
};

struct ChestPrizeView {
  bool active = false;
  bool second = false;
  int kind = 0;
};

struct AttachedEffect {
  bool active = false;
  int poolId = -1;
  int column = 0;
  int row = 0;
};

// A coin on its way onto a chip.
struct CoinFlight {
  bool used = false;
  int id = -1;  // in the pickup pool
  int column = 0;
  int row = 0;
};

// A chest on its way to be opened; prizeType -1 when its record gives no prize.
struct ChestFlight {
  bool used = false;
  int id = -1;
  int prizeType = -1;  // 0 score, 1 gold, 2 spec, 3 time, 4 coins
  int prizeMin = 0;
  int prizeMax = 0;
};

struct KeyFlight {
  bool used = false;
  int id = -1;
  int keyNumber = 0;
};

struct DoorEffect {
  bool used = false;
  int id = -1;
};

struct NewElementCell {
  bool waiting = false;
  int column = 0;
  int row = 0;
};

// What the field reads of g_interface, once per level.
struct FieldInterfaceValues {
  int chipFlashMin = 0;   // effect_chip_flash_time[1]
  int chipFlashMax = 0;   // effect_chip_flash_time[2]
  int tileWavePause = 0;  // tip_tile_wavepause[1]
};
FieldInterfaceValues ReadFieldInterfaceValues();

// The g_interface values of play, read once a level so that the frame reads no Lua.
struct FieldPlayValues {
  std::array<int, 16> scoreChain{};  // [1]..[15]
  int scoreChainBonus = 0;
  int scoreChainTile = 0;
  int scoreLock = 0;
  int scoreFlyingBomb = 0;
  int scoreElementCombo = 0;
  int scoreBlackChip = 0;
  int noMovesPause1 = 0;
  int noMovesPause2 = 0;
  int tipMonolithTime = 0, tipMonolithNum = 0;
  int tipChestTime = 0, tipChestNum = 0;
  int tipStoneTime = 0, tipStoneNum = 0;
};

class _G_GAMEFIELD {
 public:
  struct CellView {
    bool exists = false;
    int pixelX = 0;
    int pixelY = 0;
    int tileLayers = 0;
    bool inChain = false;
    bool hitByBonus = false;
    bool occupied = false;
    bool hitOpen = true;
    bool searchMark = false;
    bool hinted = false;
    int monolithHits = -1;
    int hiddenCode = 0;
    bool megaMonolith = false;
    std::array<int, 2> lightningTiming{};
    int lockCount = 0;
    std::array<bool, kRemovalEntries> removalFlags{};
    bool removalSettled = true;
    bool turnEndByte = false;  // cleared at load and at turn end
    bool appearReached = false;
    bool appeared = false;
    bool disappeared = false;
    int appearTime = 0;
    int appearStep = -1;
    bool appearByte = true;  // set at load
    bool frameByte = true;   // set at load
    bool hitByCombo = false;
    bool scatterPending = false;
    HexDirection scatterDirection = 0;
    bool blastMark = false;
    bool neighbourDamageDone = true;  // set at turn end
    int monolithHitsPending = 0;      // monolith hits that lines and bombs scheduled
    int lockHitsPending = 0;          // lock hits claimed in this move, by the chain and specials
  };

  struct CellContent {
    int elementX = 0;
    int elementY = 0;
    int restX = 0;
    int restY = 0;
    CellKind kind = 0;
    int skin = -1;
    std::array<int, kRemovalEntries> removalTimes{};
    int stoneVariant = -1;
    std::array<int, 2> prizeRoll{};
    std::array<std::array<int, 3>, 5> prizeTable{};
    int keyDoorType = 0;
    int triggerEffect = 0;
    std::array<int, kMaxTriggerTargets> targetAction{};
    std::array<int, kMaxTriggerTargets> targetParam{};
    int triggerColour = 0;
    int triggerTargetCount = 0;
    std::array<int, kMaxTriggerTargets> targetColumn{};
    std::array<int, kMaxTriggerTargets> targetRow{};
    std::array<int, 2> triggerWork{};
    std::array<bool, kRemovalEntries> removalDone{};
    bool turnEndByte = false;  // cleared at load and at turn end
    bool moving = false;
    bool hasElement = false;
    bool blackChip = false;
    bool strikeArmed = false;
    bool triggerPending = false;  // a trigger action waits on the cell
    // The blast element on the cell has gone off; cleared whenever an element is put on the cell.
    bool fired = false;
    bool phoenixFeather = false;
    int portId = -1;
    bool inPortTransit = false;
    std::array<int, 4> fallPositions{};
    bool fallStartByte = true;  // set at load
    bool fallByte = false;
    int gemNumber = 0;
    int strikeElapsed = 0;
    int strikeDelay = 0;
    int strikeDuration = 0;
    int strikeFourth = 0;
    bool lightningByte = false;
    std::array<int, 2> heroWork{};
    bool heroChosen = false;  // chosen by the running hero power (neighbour mode 10)
    bool heroTarget = false;
    bool hoverBlinkMark = false;
    bool hasArrow = false;
    int blinkEffectId = -1;
    int hiddenElement = 0;
    bool bouncePending = false;
    bool heroHitMark = false;
    int waveElapsed = 0;
    int waveDelay = 0;
    bool blinkMark = false;
    bool selectionEffect = false;
    std::array<bool, 6> borderSides{};
    std::array<int, 6> borderVariants{};
    int portEntryColumn = 0;
    int portEntryRow = 0;
    int portExitColumn = 0;
    int portExitRow = 0;
    bool entranceClosed = true;
  };

  struct MoveGroup {
    std::array<CellEntry, kGroupEntries> entries{};
  };
  // A move as the last search found it. The search empties its own groups as it ends, so a
  // reader outside the field (a scripted player) reads these copies instead.
  struct FoundMove {
    int kind = 0;
    int count = 0;
    std::array<CellPos, kGroupEntries> cells{};
  };

  _G_GAMEFIELD();

  // The ports; null pointers give the game's own. The field does not own them.
  void SetPorts(FieldView* view, FieldHud* hud, FieldRandom* random);
  // The view alone, the HUD and random kept; null gives the null view.
  void SetView(FieldView* view) { view_ = view ? view : &nullView_; }
  FieldView& view() { return *view_; }

  // --- geometry and small operations
  static int CellIndex(int column, int row) { return column * kFieldRows + row; }
  static bool OnGrid(int column, int row) {
    return column >= 0 && column < kFieldColumns && row >= 0 && row < kFieldRows;
  }
  CellView& View(int column, int row) { return cellViews[CellIndex(column, row)]; }
  CellContent& Content(int column, int row) { return cellContents[CellIndex(column, row)]; }
  const CellView& View(int column, int row) const { return cellViews[CellIndex(column, row)]; }
  const CellContent& Content(int column, int row) const {
    return cellContents[CellIndex(column, row)];
  }
  int CentreX(int column) const { return startX + 54 * column; }
  int CentreY(int column, int row) const { return startY + 62 * row + (column % 2 ? 31 : 0); }
  static FieldPoint PointAtAngle(float x, float y, float angle);
  void StopAllEffects();
  void FindFreeBlastSlot();
  // False when the cell had no free entry (nothing written).
  bool ScheduleRemoval(bool afterLast, int delay, int sourceColumn, int sourceRow, int column,
                       int row);
  void ClearBlastSlots();
  void ArmStrike(int i);
  void SetDefaultBonusSchedule(int slot);
  bool HasHeraclesTarget() const;
  bool HasStone() const;
  bool HasBlackChipTarget() const;
  void StartChipWave();
  void ClearBlinkMarks();
  // Once a frame: the effects attached to a cell's element follow it while its FX runs.
  void FollowAttachedEffects();

  // --- drawing, back to front; no allocation per frame
  void Render();
  // Called by the chain input each frame while a hint shows: a hinted chip whose hint FX has
  // played goes back to its cell; the hint ends when none is left.
  void UpdateHint();

  // --- appearance, disappearance, show and hide
  void Appear() { StartAppear(); }
  void StartAppear();
  void UpdateAppear();
  // frameMs is this frame's time; the frame update adds it as well, so the clock runs at twice
  // the frame time while the field vanishes.
  void Disappear(int frameMs);
  void UpdateDisappear(int frameMs);
  void Show();
  void Hide();
  void ShakeFromHero(int column, int row);
  // The frame update's appearance branch; true when it took the frame.
  bool UpdateAppearance(int frameMs);

  // --- the frame: the level screen calls it once a frame while a match-3 level is open
  void Update(int frameMs);

  // --- level set-up
  // False, with one Error line, when the level has no layout; the level is then not started.
  bool StartLevel(const std::string& mode);
  // The same on a layout already read (tests and benchmarks).
  bool StartLevel(const LevelLayout& layout);
  void Prepare();
  void ClearCells();
  void LoadLevel();
  void FillRandom();
  // Slots firstSlot..firstSlot+4 from the line bonuses' schedules of the level.
  void LoadBonusSchedule(int firstSlot);
  const LevelLayout& layout() const { return layout_; }

  // --- match search
  void GetNeighbours(int column, int row, int matchKind, int mode);
  void SearchMoves(bool countOnly);
  void RecolourChips();
  // The colour index of a trigger's colour, -1 when it is no chip colour of the level.
  int TriggerColourIndex(int colour) const;

  // Node builders and the later rules they stand for; each comes with its own part of the field.
  void CreateTileNode(int column, int row, int layers);
  void CreateCellNode(int column, int row);
  void ShowBlackChip(int column, int row, int flag);
  void ResetLockNode(int column, int row);
  void CreateMonolithNode(int column, int row);
  void UpdateMonolithNode(int column, int row);
  // Every existing cell's sides that face no cell get a segment; sides that came to face a cell
  // fade, later the farther their cell lies from the origin.
  void CreateBorders(int originColumn, int originRow);
  void CreateBorder(int column, int row, int originColumn, int originRow, std::uint32_t argb);
  void UpdatePorts(bool force);
  void HitCell(int column, int row);
  void SpawnTileDebris(int layer, int entry);
  void RevealHiddenElement(int column, int row);
  void DropNewElement(int column, int row, CellKind kind);

  // --- the chains: input, resolution, gravity, knock-outs; the specials as they stand
  void SetInput(FieldInput* input);
  // Once a frame while the level runs and no tip is pending; the frame time from the engine.
  void OnMouse();
  void OnMouse(int frameMs);
  void AddToChain(int column, int row);
  void ShowChainArrow(int toColumn, int toRow, int fromColumn, int fromRow);
  void CancelChain();
  void ResetCellEffects();
  // The cell under a point by the hexagon test, first in row-major order; false over none.
  bool CellAt(int x, int y, int* column, int* row) const;
  static bool PointInCell(int x, int y, int px, int py);
  void ResolveChain();
  void ApplyGravity();
  void AnimateFall(int toColumn, int fromColumn, int fromRow, int toRow);
  void MoveThroughPort();
  void KnockOutChip(int column, int row);
  void BurstStone(int column, int row);
  void BurstLock(int column, int row);
  void BurstMonolith(int column, int row);
  void BurstMegaMonolith(int column, int row);
  void BurstBlackChip(int column, int row);
  bool DropItemAtBottom() const;
  void ReadPlayValues();
  // The level-start values of the chains' own state (part of Prepare).
  void PrepareChains();
  // One log line for a teleport number with more exits than the refill feeds.
  void CheckPortExits();
  // The specials' operations the chains call; see specials_stand_in.cpp.
  void HitTile(int column, int row, int entry, int blastColumn);
  void HitLock(int column, int row, int entry);
  void DamageNeighbours(int entry);
  // mode is a BlastMode. (-1, -1) examines the whole field; in Explode the examination starts
  // again at (0, 0) after every element that fires, until a pass fires nothing.
  void ExplodeBomb(int column, int row, int mode);
  // One lightning line from the bonus at (column, row); see lightning.cpp.
  void LightningHitUp(int column, int row, int stepMs, int mode);
  void LightningHitUpRight(int column, int row, int stepMs, int mode);
  void LightningHitDownRight(int column, int row, int stepMs, int mode);
  void LightningHitDown(int column, int row, int stepMs, int mode);
  void LightningHitDownLeft(int column, int row, int stepMs, int mode);
  void LightningHitUpLeft(int column, int row, int stepMs, int mode);
  // A bolt from (x0, y0) to (x1, y1), or toward the field edge of an edge code (both negative),
  // held delayMs before it moves.
  void AnimateLightning(int x0, int y0, int x1, int y1, int delayMs);
  void MarkHeroTargets(int column, int row);
  void CollectAtBottom(int column, int row);
  void UpdateCombos();
  void ChargeTrigger(int column, int row);
  void UpdateTriggers();
  void SpawnBlackChip();
  void AddFlyingCoins(int x, int y, int n);
  void LandCoins();
  void ResolveHeroPower();
  void DamageMonoliths();
  void RunCellActions();
  void WaitDoors();
  void GiveChestPrize();
  void ResolveStrikes();
  void StartMagnetPull(int x, int y);
  void StartStrikes();
  void OpenChest();
  void OpenDoors();
  void SpawnFeather();
  void UpdateTileTips();
  void BlinkRandomChip();
  void UpdateBlinks();

  int chainHeadColumn = 0;
  int chainHeadRow = 0;
  int chainMatchKind = 0;
  bool heroTargetLowerHalf = false;
  int heroStrikeIndex = 0;  // 0 while the armed power has not started its strikes
  int heroRank = 1;
  bool chainScorePending = false;
  int chainCoinsPlaced = 0;
  int magnetX = -1;
  int magnetY = -1;
  int strikeOriginX = -1;
  int strikeOriginY = -1;
  bool comboActive = false;
  int comboHoldTime = 0;
  int comboHoldClock = 0;
  int stonePointerClock = 0;
  int newElementCount = 0;
  std::array<CellPos, 10> portExits{};
  FieldPlayValues play;

  // --- members, in their order
  LevelCounts levelCounts;
  // scalar state
  int startX = 0;
  int startY = 0;
  int lastRemovalTime = 0;
  bool blastPending = false;
  int blinkDelay = 0;
  int blinkClock = 0;
  int tileTipDelay = 0;
  int tileTipClock = 0;
  int chainTakenCount = 0;
  bool chainStarted = false;
  int chainLength = 0;
  bool chainAddedThisFrame = false;
  int chainColour = -1;
  bool chainValid = false;
  int comboCount = 0;
  int lastChainKind = -1;
  bool collapseMode = false;
  bool lightningActive = false;
  bool heroPowerRunning = false;
  HeroIndex heroIndex = 0;
  int strikeDelayMin = 500;
  int strikeDelayMax = 1000;
  int strikeDuration = 0;
  bool strikeSearchOpen = false;
  bool fieldIdle = false;  // nothing on the field moved this frame
  int appearClock = 0;
  bool appearRunning = false;
  bool disappearRequested = false;
  bool disappearRunning = false;
  bool appearTail = false;
  bool disappearStarted = false;
  bool blinksStopped = false;
  bool fieldShown = false;
  bool heroTargetsShown = false;
  int strikeCount = 0;  // cells the armed hero power may hit
  int lastMonolithCount = 0;
  bool refillPending = false;
  int turnPhase = 3;
  int chainClock = 0;
  bool monolithDamagePending = false;
  bool prizesFlying = false;
  bool cellActionsPending = false;
  int chestPointerClock = 0;
  int monolithPointerClock = 0;
  bool blackChipCheck = false;
  bool chestOpening = false;
  bool chestCoinsOpening = false;
  bool doorsOpening = false;
  bool doorsWaiting = false;
  bool coinsLanding = false;
  bool triggersActive = false;
  int noMovesState = 0;
  int noMovesClock = 0;
  bool bottomRecheck = false;
  bool chipWavePending = false;
  int chipWaveClock = 0;
  bool fallSoundLock = false;
  int fallSoundClock = 0;
  bool hiddenCoinsPending = false;
  int hiddenCoins = 0;
  bool chestCoinsPending = false;
  int chestCoins = 0;
  bool restPending = false;
  bool monolithRecount = false;
  bool portTransferActive = false;
  bool magnetPullActive = false;
  int magnetPullCount = 0;
  int strikePhase = 0;
  int monolithSoundCount = 0;
  std::array<int, 4> specialWork{};  // the trigger and strike resolutions' working values
  bool recolourFlag = false;         // set by ClearCells for the move search
  bool comboSearch = false;          // UpdateCombos' combo search flag
  bool gravityRan = false;
  bool chestPrizeDrop = false;  // set by RecolourChips for GiveChestPrize
  int moveCount = 0;
  // The moves of the last search (moveCount may count one that is not there), and how many
  // searches have run, so that a reader can tell a fresh result from an old one.
  int foundMoveCount = 0;
  int searchRuns = 0;
  int hintGroup = -1;
  bool hintShown = false;
  int hintTimer = 0;

  SpawnRule spawnRules;
  std::array<int, kBlastColumns> blastCounters{};
  int freeBlastSlot = 0;
  bool blastDone = true;
  std::array<bool, kFieldCells> randomFillFlags{};
  std::array<CellView, kFieldCells> cellViews{};
  std::array<CellContent, kFieldCells> cellContents{};
  std::array<CellPos, 6> neighbourScratch{};
  std::array<std::array<CellPos, 6>, kNeighbourModes> neighbourLists{};
  std::array<ChainEntry, kFieldCells> chain{};
  std::array<ChestPrizeView, kFieldCells> chestPrizes{};
  std::array<MoveGroup, kMoveGroups> moveGroups{};
  std::array<FoundMove, kMoveGroups> foundMoves{};
  std::array<CellPos, kFieldCells + 1> strikeCandidates{};
  std::array<NodeSlot, kFieldCells> nodeSlots{};
  std::array<std::array<BlastSlot, kBlastColumns>, kFieldCells> blastSlots{};
  std::array<NewElementCell, 2 * kFieldCells> newElementCells{};
  std::array<CellEntry, 100> cellActions{};
  std::array<ChestFlight, 5> chestSlots{};
  std::array<KeyFlight, 3> keySlots{};
  std::array<DoorEffect, 30> doorEffects{};
  std::array<CoinFlight, 50> flyingCoins{};
  std::array<AttachedEffect, 50> attachedEffects{};

 private:
  // RandomBelow as the shared generator gives it: a without a draw when b - a < 2.
  int Random(int a, int b);
  void ReadSpawnRules(int num);
  // One phase of minDrops..maxDrops - 1 drops at chance percent, capped at limit.
  void SetSinglePhaseRule(int slot, int limit, int minDrops, int maxDrops, int chance);
  void ResetCellForLoad(int column, int row);
  void PlaceElement(const LayoutElement& e);
  void PlaceRandomChip(int column, int row);
  int HiddenElementCode(int d);
  void EmptyGroup(MoveGroup& group);
  void ComputeAppearOrder();
  void PlayOnVisibleNodes(int column, int row, const char* fx);
  void MarkHeroTarget(int column, int row);
  void DrawCellBases();
  void DrawElements();
  void DrawOverlays();
  void DrawChestPrizes();
  void DrawElement(int column, int row);
  void DrawElementFull(int column, int row);
  bool NeighbourStays(const CellView& v, const CellContent& c, int matchKind, int mode) const;
  void WalkLightning(HexDirection direction, int column, int row, int stepMs, int mode);
  // The preview mark of a blast or line: Preview shows it once, Reset puts it back at rest.
  void MarkBlastPreview(int column, int row, int mode);
  // True when the cell's blast element went off (Explode only).
  bool FireBlastElement(int column, int row, int mode);
  void BlastCell(int column, int row, int bombColumn, int bombRow, int time, int mode);

  bool borderColourReported_ = false;  // one Error a level for an unreadable border colour
  NullFieldView nullView_;
  GameFieldHud gameHud_;
  GameFieldRandom gameRandom_;
  FieldView* view_ = &nullView_;
  FieldHud* hud_ = &gameHud_;
  FieldRandom* random_ = &gameRandom_;
  GameFieldInput gameInput_;
  FieldInput* input_ = &gameInput_;
  int frameMs_ = 0;  // the frame time of the running Update or OnMouse
  void TakeIntoChain(int column, int row);
  void AcceptChain();
  void ReturnToRest(int column, int row);
  void TakeDownHint();
  void RunCollapseMode();
  void RunHeroAiming();
  void ClearHeroMarks();
  void RemoveOccupied(int column, int row, int e);
  void PlaceChainCoins();
  void EndResolution();
  void MoveElement(int fromColumn, int fromRow, int toColumn, int toRow);
  void FeedFromPort(int portId);
  void AddNewElementCell(int column, int row);
  void Burst(int column, int row, int count, const char* debris, int variants, const char* centre);
  void EmptyChainList();
  bool AnyInChainOrMoving() const;
  bool AnyMoving() const;
  LevelLayout layout_;
  FieldInterfaceValues interface_;
};

// The one field of the game.
_G_GAMEFIELD& GameField();

}  // namespace tolvarin
