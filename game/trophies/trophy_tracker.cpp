/*
 * Awards trophies by comparing career counters with star thresholds, and queues each newly earned
 * id until PopNew takes it. Load comes first: it empties the queue, loads the popup nodes and
 * fills the thresholds that Check reads. Check queues an id and, for the lower ids, starts a popup
 * that RenderInfo draws until its animation ends. The profile's star level is only read here, so
 * once an id is popped, Check can queue the same star again until that level is raised elsewhere.
 */
#include "game/trophies/trophy_tracker.h"

#include <boost/format.hpp>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/level/level_stats.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_TROPHY_AGENT {
namespace {

// Ties a Lua table name to a threshold row. The row comes from the id, so reordering the entries
// moves no thresholds.
struct ThresholdTable {
  const char* name;
  TrophyId id;
};

// The order a25_treasures' tables are read in; each fills its own trophy's row.
const ThresholdTable kThresholdTables[kTrophyIds] = {
    {"trophy_monolith", kMonolith},   {"trophy_gem", kGem},
    {"trophy_tile", kTile},           {"trophy_phoenix", kPhoenix},
    {"trophy_coin", kCoin},           {"trophy_chip", kChip},
    {"trophy_hero", kHero},           {"trophy_bonuschest", kBonusChest},
    {"trophy_chest", kChest},         {"trophy_herorank", kHeroRank},
    {"trophy_nozeus", kNoZeus},       {"trophy_minigame", kMinigame},
    {"trophy_build", kBuild},         {"trophy_build_contract", kBuildContract},
    {"trophy_mtreasure", kMTreasure}, {"trophy_heroopen", kHeroOpen},
    {"trophy_castle", kCastle},       {"trophy_puzzle", kPuzzle}};

TrophyQueue g_queue;
int g_thresholds[kTrophyIds][kStars] = {};
bool g_info_shown = false;
qelt_engine::NodeHandle g_info_main;
// Indexed by trophy id.
std::array<qelt_engine::NodeHandle, kActiveTrophies> g_info_back;
qelt_engine::NodeHandle g_info_icon;

bool Queued(int id) {
  for (int i = 0; i < g_queue.count; ++i)
    if (g_queue.ids[static_cast<std::size_t>(i)] == id) return true;
  return false;
}

// The career counter the trophy watches.
int Counter(int id) {
  const PlayerProfile& p = CurrentProfile;
  switch (id) {
    case kMonolith: return p.stat_monoliths;
    case kGem: return p.stat_gems;
    case kTile: return p.stat_tiles;
    case kPhoenix: return p.stat_phoenix;
    case kCoin: return p.stat_coins;
    case kChip: return p.stat_chips;
    case kHero: return p.stat_heroes;
    case kChest: return p.stat_chests;
    case kNoZeus: return p.stat_no_zeus;
    case kPuzzle: return p.stat_level_halftime;
    case kMTreasure: return p.stat_mtreasure;
    case kBuildContract: return p.stat_build_contract;
    default: return 0;
  }
}

void ShowInfo(int id) {
  if (!g_info_main) return;
  const qelt_engine::NodeHandle& back = g_info_back[static_cast<std::size_t>(id)];
  // The icon is a clone, so the loaded node stays unchanged and serves again for the trophy's next
  // star.
  g_info_icon = back ? back->CloneTree(true) : qelt_engine::NodeHandle();
  // A popup may start while the previous one still runs; its icon has to go first, or both would
  // be drawn.
  g_info_main->RemoveAllChildren(false);
  g_info_main->SetPosition(0.0f, 0.0f, true);
  if (g_info_icon) g_info_main->AddChild(g_info_icon, false);
  g_info_main->StartFx("a25_info_show");
  qelt_engine::Sound::Play("a25_info_show");
  g_info_shown = true;
}

void LoadPopup();

}  // namespace

const TrophyQueue& GetNewQueue() { return g_queue; }
// The queue is taken as it is: its count must lie within 0 and kQueueSize, since Queued and PopNew
// index by it.
void SetNewQueue(const TrophyQueue& queue) { g_queue = queue; }
void ClearNew() { g_queue.count = 0; }
bool HasNew() { return g_queue.count > 0; }

// Takes the oldest id and shifts the rest down; -1 means empty, which ends a caller's draining
// loop.
int PopNew() {
  if (g_queue.count <= 0) return -1;
  const int id = g_queue.ids[0];
  for (int i = 1; i < g_queue.count; ++i)
    g_queue.ids[static_cast<std::size_t>(i - 1)] = g_queue.ids[static_cast<std::size_t>(i)];
  --g_queue.count;
  return id;
}

void Load() {
  g_queue.count = 0;
  g_info_shown = false;
  LoadPopup();
  for (auto& row : g_thresholds)
    for (int& value : row) value = 0;
  const DataReader treasures = DataReader::Require(GameLua(), "a25_treasures", kGameDataFile);
  // Without the table every threshold stays 0, said once.
  if (!treasures.Exists()) return;
  for (const ThresholdTable& t : kThresholdTables) {
    const DataReader table = treasures.RequireSub(t.name);
    // The file's entries count from 1, the stars from 0: star 0 reads entry 1.
    for (int star = 0; star < kStars; ++star) g_thresholds[t.id][star] = table.Int(star + 1);
  }
}

int Threshold(int id, int star) {
  if (id < 0 || id >= kTrophyIds || star < 0 || star >= kStars) return 0;
  return g_thresholds[id][star];
}

void LoadInfoNodes() {
  // The level start's order of calls is checked through the call log.
  CallLog::Record("_TROPHY_AGENT::LoadInfoNodes");
  LoadPopup();
}

namespace {
void LoadPopup() {
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  for (int i = 0; i < kActiveTrophies; ++i)
    g_info_back[static_cast<std::size_t>(i)] =
        factory.LoadNamedNode((boost::format("a25_info_back_%1%") % (i + 1)).str());
  g_info_icon = factory.LoadNamedNode("empty");
  g_info_main = factory.LoadNamedNode("a25_info_main");
}
}  // namespace

// Gives the highest star held, 0 to 2, or -1 for none. A stored value outside that range, say 7,
// also reads as -1, which keeps the threshold index derived from it valid.
int StarLevel(int id) {
  if (id < 0 || id >= kActiveTrophies) return -1;
  const int level = CurrentProfile.trophy[static_cast<std::size_t>(id)];
  return level >= -1 && level <= 2 ? level : -1;
}

void Check(int id) {
  CallLog::Scope log("_TROPHY_AGENT::Check", id);
  if (id < 0 || id >= kActiveTrophies) return;
  const int level = StarLevel(id);
  if (level == 2) return;
  // An id waits in the queue once at most. With a full queue nothing is recorded and no popup
  // starts, so a later Check tests the trophy again.
  if (Queued(id) || g_queue.count >= kQueueSize) return;
  // One star per call: at level -1 only star 0 is tested, even if the counter already reaches star
  // 1's threshold.
  const int star = level + 1;
  // Wider than the counter's int, so adding the level's count below cannot overflow it.
  long long value = Counter(id);
  if (id == kNoZeus) value += LevelStats::NoZeusCount();
  if (id == kPuzzle) value += LevelStats::HalfTimeCount();
  if (value < g_thresholds[id][star]) return;
  if (id < kInfoTrophies) ShowInfo(id);
  g_queue.ids[static_cast<std::size_t>(g_queue.count)] = id;
  ++g_queue.count;
}

void RenderInfo() {
  if (!g_info_shown || !g_info_main) return;
  // Drawn before the end is tested, so the animation's last frame still appears.
  qelt_engine::UpdateAndDrawTree(g_info_main);
  // A popup without an animation ends at once.
  const qelt_engine::FXHandle& fx = g_info_main->GetFx();
  if (!fx || fx->IsFinished()) {
    g_info_shown = false;
    g_info_main->RemoveAllChildren(false);
  }
}

bool IsInfoShown() { return g_info_shown; }

Progress GetProgress(int id) {
  Progress p;
  if (id < 0 || id >= kActiveTrophies) return p;
  const int level = StarLevel(id);
  // Level -1 gives star 0, level 0 gives 1, and levels 1 and 2 both give 2, so a complete trophy
  // keeps showing its last threshold.
  p.next = level >= 1 ? 2 : level + 1;
  // The career counter alone: LevelStats' counts, which Check adds for kNoZeus and kPuzzle, are
  // not included.
  p.current = Counter(id);
  p.needed = g_thresholds[id][p.next];
  return p;
}

void ResetForTests() {
  g_queue = TrophyQueue();
  for (auto& row : g_thresholds)
    for (int& value : row) value = 0;
  g_info_shown = false;
  g_info_main.reset();
  g_info_icon.reset();
  for (auto& node : g_info_back) node.reset();
}

}  // namespace tolvarin::_TROPHY_AGENT
