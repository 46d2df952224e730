// The timer panel's record, its set-up for each level, its slides, the developer keys, and its
// drawing. The update lives in timer_panel_update.cpp, the awards in timer_panel_awards.cpp, the
// level summary in level_summary.cpp.
#include "game/level/hud/timer_panel.h"

#include <algorithm>
#include <boost/format.hpp>
#include <memory>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/unset.h"
#include "game/level/current_level.h"
#include "game/level/hud/heroes_panel.h"
#include "game/level/hud/level_summary.h"
#include "game/level/hud/timer_panel_nodes.h"
#include "game/level/timer_rules.h"
#include "game/profile/player_profile.h"
#include "game/ui/node_lookups.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_particle_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_G_INT_TIMER {

// Keeps the state of the level's timer panel, builds its node tree for each level and draws it.
// Init loads the nodes into PanelNodes and the handles below, then reads the level's time and
// picks covers, rank and counters by mode. After that Show, Hide, Pause, Resume and StartEnd only
// start a slide or set flags. Render fits the fill to the time, or to the turns in puzzle mode,
// just before it draws the tree. The variables here are the shared state between these steps, so
// Init must have run before the rest means anything.
bool timer_hold = false;
// A second name for timer_hold, not a second flag: clearing or setting either one changes both.
bool& focus_pause = timer_hold;
int level_time_start = 0;
int play_time = 0;
// Counts down from level_time and may go below zero, for instance when a developer key takes 30000
// from a smaller rest.
float time_left = 0.0f;
int level_time = 0;
// Puzzle levels are measured in turns: ReadTime fills both turn counts from level_time, so a
// level_time of 30 also gives 30 turns.
int turns_left = 0;
int turns_total = 0;
bool running = false;
bool ready = false;
bool untimed = false;
int score = 0;
int gold = 0;
// The number on the score counter, kept apart from score: the two can differ, so code that changes
// this one must also call SetCounter.
int score_number = 0;
int coins_number = 0;
int summary_gold = 0;
int score_prize_gold = 0;
int time_prize_gold = 0;
int total_prize_gold = 0;
int chest_prize_gold = 0;
int gold_number = 0;
float bonus_time_score = 0.0f;
int bonus_time_score_d = 0;
// -1 stands for no rank yet and shows the empty rank picture; ShowRank treats other values as a
// rank.
int rank = 0;
std::array<GoldFlight, kGoldFlights> gold_flights;
std::array<TimeFlight, kTimeFlights> time_flights;
std::array<CrashPartFlight, kCrashPartFlights> crash_flights;
bool time_add_pending = false;
float time_add_amount = 0.0f;
float add_time_k = 0.0f;
bool time_add_shown = false;
int warning_time = 0;
int warning_sound_time = 0;
bool warning_on = false;
int warning_sound_elapsed = 0;
qelt_engine::FX warning_fx;
bool is_bonus_file = false;
float rise_speed = 0.0f;
bool fill_rising = false;
float fill_rise_value = 0.0f;
float fill_height = 0.0f;
int timer_height = 0;
float puzzle_fill = 0.0f;
float puzzle_fill_target = 0.0f;
int puzzle_fill_state = 0;
int puzzle_time = 0;
CountdownTimer turn_timer;
int score_count_state = 0;
int gold_count_state = 0;
int need_num_score_time = 0;
int need_num_score_d = 0;
int need_num_gold_time = 0;
int need_num_gold_d = 0;
bool gold_sound_block = false;
int gold_sound_ms = 0;
qelt_engine::hgeVector pos_score, pos_gold, pos_time, pos_coins, pos_show, pos_hide;
int num_bubbles = 0;
int crash_num_parts = 0;
bool intro_on = false;
bool ending = false;
// Takes the same arguments as the tasks panel's AddProgress. It is null at the start and after
// ResetForTests, and Init leaves it as it is.
void (*task_progress)(int task_type, int amount, int param) = nullptr;
bool summary_on = false;
int phase = 0;
CountdownTimer phase_timer;
bool summary_fill_on = false;
float summary_fill_time = 0.0f;
float bonus_nominal_time = 0.0f;
// These handles share ownership with PanelNodes and the tree itself, so clearing one of them alone
// does not free its node.
qelt_engine::NodeHandle main;
qelt_engine::NodeHandle fill_active;
qelt_engine::NodeHandle fill_holder;
qelt_engine::NodeHandle fill_up;
qelt_engine::NodeHandle fill_up2;
qelt_engine::NodeHandle score_text;
qelt_engine::NodeHandle gold_text;
qelt_engine::NodeHandle coins_text;
qelt_engine::NodeHandle gold_icon;

namespace detail {

namespace {
std::unique_ptr<PanelNodes> g_nodes;
}  // namespace

// The record is made on first use, and after ResetNodes the next call makes a fresh one. A
// reference kept across ResetNodes would dangle, so each function asks for it again.
PanelNodes& Nodes() {
  if (!g_nodes) g_nodes = std::make_unique<PanelNodes>();
  return *g_nodes;
}
void ResetNodes() { g_nodes.reset(); }

bool IsPuzzle() { return CurrentLevel.mode == "puzzle"; }
bool IsCrash() { return CurrentLevel.mode == "crash"; }
// Castle is a flag beside the mode, not a mode: IsCastle and IsPuzzle, for example, can both be
// true.
bool IsCastle() { return CurrentLevel.castle; }
bool IsBonus() { return CurrentLevel.mode == "bonus"; }
bool IsNormal() { return CurrentLevel.mode == "normal"; }

int InterfaceInt(const std::string& key) {
  return DataReader::Global(GameLua(), "g_interface", kGameDataFile).Int(key);
}
float InterfaceFloat(const std::string& key) {
  return DataReader::Global(GameLua(), "g_interface", kGameDataFile).Float(key);
}

void PlaySound(const std::string& name) {
  if (CallLog::IsOn()) CallLog::Record("Sound::Play", name);
  qelt_engine::Sound::Play(name, kUnset);
}

// The constructor still throws on a malformed format, which gives an empty string. The error bits
// are switched off only after that, so a format without a placeholder keeps its text: "abc" with 5
// gives "abc", and "%1%" with 250 gives "250".
std::string FormatCount(const std::string& format, int n) {
  try {
    boost::format f(format);
    f.exceptions(boost::io::no_error_bits);
    return (f % n).str();
  } catch (const std::exception&) {
    return std::string();
  }
}

// A null handle or a node that is not a text is passed over, so callers need no check of their
// own.
void SetCounter(const Handle& text, int n) {
  if (auto t = std::dynamic_pointer_cast<qelt_engine::TextNode>(text))
    t->SetText(FormatCount("%1%", n));
}

void StartFxOn(const Handle& node, const std::string& fx) {
  if (node) node->StartFx(fx);
}

// The effect has to be started first, because the end points are set on the effect object the node
// then holds. They replace whatever path the named effect had, which lets one effect serve
// different start and end positions.
void StartFxFromTo(const Handle& node, const std::string& fx, qelt_engine::hgeVector from,
                   qelt_engine::hgeVector to) {
  if (!node) return;
  node->StartFx(fx);
  if (node->GetFx()) node->GetFx()->RestartFrom(from.x, from.y, to.x, to.y, 1);
}

void FireParticles(const Handle& node) {
  if (auto p = std::dynamic_pointer_cast<qelt_engine::ParticleNode>(node)) p->Fire();
}
void StopParticles(const Handle& node) {
  if (auto p = std::dynamic_pointer_cast<qelt_engine::ParticleNode>(node)) p->Stop(false);
}

// The two lengths and the two factors come from g_interface, whose lists count from 1.
// FlightClockRate gets them with the distance between the points, so tuning a flight's pace is a
// matter of data.
float FlightRate(qelt_engine::hgeVector from, qelt_engine::hgeVector to) {
  const DataReader g = DataReader::Global(GameLua(), "g_interface", kGameDataFile);
  const DataReader len = g.Sub("tile_fly_pause_len");
  const DataReader k = g.Sub("tile_fly_pause_k");
  return FlightClockRate(FlightDistance(from.x, from.y, to.x, to.y), len.Int(1), len.Int(2),
                         k.Float(1), k.Float(2));
}

}  // namespace detail

namespace {

using namespace detail;
using qelt_engine::NodeHandle;

NodeHandle Load(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}
TextHandle Text(const std::string& name) { return qelt_engine::GetTextNode(name); }
NodeHandle Particle(const std::string& name) { return qelt_engine::GetParticleNode(name); }
NodeHandle Image(const std::string& name) { return lookups::GetImageNode(name); }

void Visible(const NodeHandle& node, bool visible) {
  if (node) node->SetVisible(visible);
}

// Must be taken at load, before CutFill changes the sprite's rectangle. Each later cut starts from
// this whole picture; cutting an already cut one would shrink it further every frame.
PictureRect WholePicture(const std::shared_ptr<qelt_engine::ImageNode>& image) {
  if (!image) return {};
  const qelt_engine::Sprite& sprite = image->GetSprite();
  return {sprite.GetX(), sprite.GetY(), sprite.GetWidth(), sprite.GetHeight()};
}

// The fill's picture cut to the visible height, drawn from the fill's top.
void CutFill(const std::shared_ptr<qelt_engine::ImageNode>& image, const PictureRect& whole,
             float visible) {
  if (!image) return;
  const PictureRect cut = CutFillPicture(whole, visible);
  image->GetSprite().SetTextureRect(cut.x, cut.y, cut.width, cut.height, true);
}

constexpr int kTimedLayout = 0;
constexpr int kUntimedLayout = 1;

// The layout's nodes, in their load order.
void LoadLayout(int layout) {
  // Pieces that the untimed layout does without are loaded as "empty" instead of being skipped,
  // because code such as Init's loop over the separators uses the handles without a null check.
  PanelNodes& n = Nodes();
  const bool t = layout == kTimedLayout;
  n.back = Load(t ? "g_int_timer_back" : "g_int_timer_back_notime");
  n.back2 = Load(t ? "empty" : "g_int_timer_back_notime2");
  n.glass_1 = Load(t ? "g_int_timer_glass_1" : "empty");
  n.glass_2 = Load(t ? "g_int_timer_glass_2" : "empty");
  const char* separators[4] = {
      "g_int_timer_separator_master_1_m", "g_int_timer_separator_expert_1_m",
      "g_int_timer_separator_master_2_m", "g_int_timer_separator_expert_2_m"};
  for (int i = 0; i < 4; ++i) n.separators[i] = Load(t ? separators[i] : "empty");
  n.fill_back = Load(t ? "g_int_timer_fill_back" : "empty");
  // Effects such as "noalpha" and "nofx" are started on this parent, while PlaceFill sets position
  // and shade on the child. So showing or hiding the fill does not mix with placing it.
  fill_holder = Load("noimage");
  // Looked up as an image node, not through Load, because CutFill needs its sprite. fill_active
  // then holds the same node under the plain handle type.
  n.fill_image = lookups::GetImageNode(t ? "g_int_timer_fill_active" : "g_int_timer_fill_active_notime");
  n.fill_rect = WholePicture(n.fill_image);
  fill_active = n.fill_image;
  fill_holder->AddChild(fill_active, false);
  n.warning_image = lookups::GetImageNode(t ? "g_int_timer_fill_warning" : "g_int_timer_fill_warning_notime");
  n.warning_rect = WholePicture(n.warning_image);
  n.fill_warning = n.warning_image;
  n.rank_empty = Load(t ? "g_int_timer_rank_empty" : "empty");
  n.rank_notime = Load(t ? "g_int_timer_rank_notime" : "empty");
  for (int i = 0; i < 3; ++i)
    n.rank_icon[i] = Load(t ? "g_int_timer_rank_" + std::to_string(i + 1) : "empty");
  n.fill_shutter = Load(t ? "g_int_timer_fill_zaslonka" : "g_int_timer_fill_zaslonka_notime");
  fill_up = Load(t ? "g_int_timer_fill_up" : "empty");
  fill_up2 = Load(t ? "g_int_timer_fill_up2" : "empty");
}

// Keeps a count from the data inside a fixed array. With a limit of 10, 7 stays 7, 12 becomes 10
// with a Warning, and -3 becomes 0 without one.
int ClampCount(int value, int most, const char* what) {
  if (value <= most) return std::max(value, 0);
  qelt_engine::Log(qelt_engine::LogLevel::Warning, "g_int_timer", __LINE__,
                   std::string(what) + " " + std::to_string(value) + " is above " +
                       std::to_string(most) + ", read as " + std::to_string(most));
  return most;
}

// Needs num_bubbles to be set already, and has to run before BuildMain, which attaches the bubbles
// and the part cover made here.
void LoadBubblesAndParts() {
  PanelNodes& n = Nodes();
  const DataReader g = DataReader::Global(GameLua(), "g_interface", kGameDataFile);
  const DataReader times = g.Sub("timer_bubbles_time");
  n.bubbles_time_min = times.Int(1);
  n.bubbles_time_max = times.Int(2);
  n.bubbles_next = RandomBelow(n.bubbles_time_min, n.bubbles_time_max);
  n.bubbles_elapsed = 0;
  const DataReader start_x = g.Sub("bubble_start_x");
  n.bubble_start_x_min = start_x.Int(1);
  n.bubble_start_x_max = start_x.Int(2);
  n.bubble_start_y = g.Int("bubble_start_y");
  n.bubble_end_y = g.Int("bubble_end_y");
  // The whole array is cleared, not just the first num_bubbles, so that a level with fewer bubbles
  // keeps no nodes from the one before.
  for (Handle& b : n.bubbles) b = nullptr;
  for (int i = 0; i < num_bubbles; ++i) {
    n.bubbles[i] = Load("g_int_timer_bubble_" + std::to_string(i + 1));
    n.bubbles[i]->SetVisible(false);
  }
  n.bubble_explode = Particle("g_int_timer_bubble_explode");
  StopParticles(n.bubble_explode);
  // Outside crash mode this empty cover stays, since SetUpByMode and BuildMain handle part_cover
  // in every mode. Crash mode replaces it below.
  n.part_cover = Load("empty");

  for (Handle& p : n.crash_parts) p = nullptr;
  crash_num_parts = 0;
  if (IsCrash()) {
    const DataReader crash =
        DataReader::Global(GameLua(), "levels_crash", kGameDataFile).Sub(CurrentLevel.file);
    // The clamp matters here: the loop below writes into crash_parts by this number.
    crash_num_parts = ClampCount(crash.Int("num_parts"), kMaxCrashParts, "levels_crash num_parts");
    n.part_cover = Load(crash.Text("int_cover_node"));
    const DataReader names = crash.Sub("int_part_node");
    for (int i = 0; i < crash_num_parts; ++i) {
      n.crash_parts[i] = Load(names.Text(i + 1));
      // The parts hang under the cover, not under main, so the cover brings them into the panel's
      // tree when BuildMain adds it. Each starts invisible through "noalpha".
      n.part_cover->AddChild(n.crash_parts[i], false);
      n.crash_parts[i]->StartFx("noalpha");
    }
  }
  for (CrashPartFlight& f : crash_flights) f = CrashPartFlight();
}

// The pieces are attached from the tube's backs, through the fill and its bubbles, to the glass,
// the rank and the counters; a new piece belongs at the place of its layer. fill_active is not
// listed, because it already hangs under fill_holder.
void BuildMain() {
  PanelNodes& n = Nodes();
  auto add = [](const NodeHandle& child) {
    // A null handle is skipped, so a piece that did not load leaves a gap in the panel and nothing
    // more.
    if (child) main->AddChild(child, false);
  };
  add(n.fill_back);
  add(n.back);
  add(n.back2);
  add(n.separators[2]);
  add(n.separators[3]);
  add(n.warning_light);
  add(fill_holder);
  add(n.steam);
  add(n.fill_warning);
  for (int i = 0; i < num_bubbles; ++i) add(n.bubbles[i]);
  add(n.bubble_ps);
  add(fill_up);
  add(fill_up2);
  add(n.bubble2_ps);
  add(n.bubble_explode);
  add(n.fill_shutter);
  add(n.glass_2);
  add(n.failed);
  add(n.time_add);
  add(n.glass_1);
  add(n.separators[0]);
  add(n.separators[1]);
  add(n.rank_empty);
  add(n.rank_notime);
  add(n.puzzle_cover);
  add(n.classic_cover);
  add(n.rank_puzzle_text);
  for (const NodeHandle& icon : n.rank_icon) add(icon);
  add(n.spare);
  add(gold_icon);
  add(score_text);
  add(gold_text);
  add(n.coins_cover);
  add(n.crash_cover);
  add(n.part_cover);
  add(coins_text);
}

void ReadTexts() {
  PanelNodes& n = Nodes();
  // The position in this list is the index in PanelNodes::texts. A key put in the middle shifts
  // the texts after it, so every use of those indexes would have to change too.
  static const char* const kKeys[kPanelTexts] = {
      "score_famefield", "score_task", "score_box",     "score_monolith",
      "score_bonustime", "coins_task", "coins_box",     "coins_monolith",
      "gold_task",       "gold_box",   "gold_monolith", "man_task",
      "time_task",       "time_box",   "time_monolith", "combo"};
  const DataReader texts =
      DataReader::Global(qelt_engine::Lua::State::Instance(), "g_int_common", kEngineDataFile)
          .Sub("texts");
  for (int i = 0; i < kPanelTexts; ++i) n.texts[i] = texts.Text(kKeys[i]);
}

// Runs before SetUpByMode, which needs level_time and timer_height and may replace the rank set
// here.
void ReadTime() {
  const DataReader g = DataReader::Global(GameLua(), "g_interface", kGameDataFile);
  const int ttime = DataReader::Global(GameLua(), "levels_timer", kGameDataFile)
                        .Sub(CurrentLevel.file)
                        .Int("ttime");
  level_time =
      LevelTimeFor(CurrentLevel.mode, ttime, CurrentProfile.supertime == 1, g.Float("supertime"));
  // Only levels that count on a time or on turns give the Warning; a level that is not timed may
  // well have no ttime.
  if (level_time <= 0 && (CurrentLevel.timed || IsPuzzle() || IsBonus()))
    qelt_engine::Log(qelt_engine::LogLevel::Warning, "g_int_timer", __LINE__,
                     "levels_timer[" + CurrentLevel.file + "] ttime " + std::to_string(ttime) +
                         " gives no time: the level is played untimed");
  level_time_start = level_time;
  warning_sound_elapsed = 0;
  time_left = static_cast<float>(level_time);
  turns_total = turns_left = level_time;
  warning_on = false;
  fill_rising = false;
  fill_rise_value = 0.0f;
  // Bonus and crash levels keep this value through Init and so show the empty rank picture;
  // SetUpByMode changes it to 0 for normal levels.
  rank = -1;

  PanelNodes& n = Nodes();
  n.back_pos = g.Vector("timer_back_pos");
  warning_time = g.Int(IsBonus() ? "timer_warning_time_bonus" : "timer_warning_time");
  timer_height = g.Int("timer_height");
  fill_height = static_cast<float>(timer_height);
  n.dark_k = g.Float("fill_active_dark_k");
  n.dark_per = g.Float("fill_active_dark_per");
  // The rise has to cover the whole level time in this span: a level time of 60000 and a rise time
  // of 1500 give a speed of 40.
  const float rise_time = g.Float("timer_rise_time");
  // No rise time: the fill shows full at once.
  rise_speed = rise_time > 0.0f ? static_cast<float>(level_time) / rise_time
                                : static_cast<float>(level_time) + 1.0f;
  warning_sound_time = g.Int("timer_warning_sound_time");
}

// The mode's branch goes first and the castle rules after it, because they override its choice of
// covers. The untimed step comes last, when untimed is settled.
void SetUpByMode() {
  PanelNodes& n = Nodes();
  Visible(n.coins_cover, false);
  Visible(coins_text, false);
  Visible(n.crash_cover, false);
  Visible(n.part_cover, false);
  // A level marked as timed but left without a time by ReadTime counts as untimed here, so it does
  // not start with its time already run out.
  const bool timed = CurrentLevel.timed && level_time > 0;
  if (IsNormal()) {
    rank = 0;
    untimed = !timed;
    Visible(n.classic_cover, true);
    Visible(n.puzzle_cover, false);
    Visible(n.coins_cover, false);
  } else if (IsCrash()) {
    untimed = !timed;
    Visible(n.classic_cover, false);
    Visible(n.puzzle_cover, false);
    Visible(n.coins_cover, false);
    Visible(n.crash_cover, true);
    Visible(n.part_cover, true);
    Visible(score_text, false);
    Visible(gold_text, false);
  } else if (IsBonus()) {
    // A bonus level goes by its time alone; the timed flag is not asked.
    untimed = level_time <= 0;
    Visible(n.classic_cover, true);
    Visible(n.puzzle_cover, false);
    Visible(n.coins_cover, false);
  } else if (IsPuzzle()) {
    // A puzzle level counts turns, so it is not untimed even when level_time is 0.
    untimed = false;
    // Fill and target start equal, at the full height, so there is no change of level left to show
    // when the puzzle begins.
    puzzle_fill = puzzle_fill_target = static_cast<float>(timer_height);
    puzzle_fill_state = 0;
    puzzle_time = InterfaceInt("timer_puzzle_time");
    Visible(n.classic_cover, false);
    Visible(n.coins_cover, false);
    Visible(n.puzzle_cover, true);
    StartFxOn(fill_holder, "nofx");
  }
  // For a normal castle level this swaps the classic cover for the coins cover and counter. A
  // castle puzzle keeps its puzzle cover and has the coins cover hidden again, yet its coins
  // counter stays visible.
  if (IsCastle()) {
    Visible(n.coins_cover, true);
    Visible(coins_text, true);
    Visible(n.classic_cover, false);
    if (IsPuzzle()) {
      Visible(n.puzzle_cover, true);
      Visible(n.coins_cover, false);
    } else {
      Visible(n.puzzle_cover, false);
    }
    Visible(score_text, false);
    Visible(gold_text, false);
  }
  if (untimed) {
    // Lifts the "noalpha" that Init put on the holder, so an untimed fill is visible at once. A
    // timed level keeps it invisible at this point.
    StartFxOn(fill_holder, "nofx");
    fill_active->SetPosition(n.back_pos.x, n.back_pos.y, true);
  }
}

}  // namespace

// The steps depend on one another: the layout and the bubble count come before
// LoadBubblesAndParts, all nodes before BuildMain, and ReadTime before SetUpByMode and ShowRank.
// It runs again for every level, so any new per-level state has to be reset here as well as in
// ResetForTests.
void Init() {
  CallLog::Scope log("_G_INT_TIMER::Init");
  PanelNodes& n = Nodes();
  const bool puzzle = IsPuzzle();
  // 1-2. The panel and its layout.
  main = Load("g_int_timer_main");
  // Chosen from the level's flag and mode, since level_time is read only later. A timed level
  // whose data gives no time therefore has the timed layout although it is played untimed.
  const bool untimed_layout = !CurrentLevel.timed && !puzzle && !IsBonus();
  LoadLayout(untimed_layout ? kUntimedLayout : kTimedLayout);
  num_bubbles = untimed_layout ? 0
                               : ClampCount(InterfaceInt("num_timer_bubbles"), kMaxBubbles,
                                            "g_interface num_timer_bubbles");
  // 3.
  n.rank_puzzle_text = Text("nt_g_int_timer_rank_puzzle");
  n.spare = Load("empty");
  gold_icon = Load("empty");
  score_text = Text("nt_g_int_score");
  gold_text = Text("nt_g_int_gold");
  // The level summary gets the panel's own two counters, already cast to text nodes, so it writes
  // to the same nodes that SetCounter changes here.
  summary_score_counter = std::dynamic_pointer_cast<qelt_engine::TextNode>(score_text);
  summary_gold_counter = std::dynamic_pointer_cast<qelt_engine::TextNode>(gold_text);
  n.time_add_text = Text("nt_g_int_time_add");
  coins_text = Text("nt_g_int_coins");
  n.coins_cover = Load("g_int_coins_cover");
  n.failed = Load("g_int_timer_failed");
  n.failed_1 = Load("g_int_timer_failed_1");
  n.failed_2 = Load("g_int_timer_failed_2");
  n.time_add = Load("g_int_timer_time_add");
  n.time_add2 = Load("g_int_timer_time_add2");
  time_add_shown = false;
  n.warning_light = Load("g_int_timer_warning_light");
  n.steam = Particle("g_timer_steam");
  n.bubble_ps = Particle("g_timer_bubble");
  n.bubble2_ps = Particle("g_timer_bubble2");
  n.puzzle_cover = Load("g_int_puzzle_cover");
  n.classic_cover = Load("g_int_classic_cover");
  n.crash_cover = Load("g_int_crash_cover");
  // 4-6.
  LoadBubblesAndParts();
  BuildMain();
  // 7. The start look.
  n.fill_warning->SetColor(0.0f, 0.0f, 0.0f, 0.0f);
  // Has to stay ahead of SetUpByMode, which starts "nofx" on this same holder for puzzle and
  // untimed levels; in the other order their fill would be invisible.
  StartFxOn(fill_holder, "noalpha");
  n.warning_light->SetVisible(false);
  StopParticles(n.steam);
  StopParticles(n.bubble_ps);
  StopParticles(n.bubble2_ps);
  for (const NodeHandle& s : n.separators) s->SetVisible(false);
  // 8.
  n.score_field_tpl = Text("nt_g_int_score_gamefield");
  n.task_prize_tpl = Text("nt_g_int_task_prize");
  n.score_bonustime_tpl = Text("nt_g_int_score_bonustime");
  n.combo_tpl = Text("nt_g_int_combo");
  ReadTexts();
  ready = true;
  // 9-16.
  ReadTime();
  SetUpByMode();
  // 17.
  running = false;
  intro_on = summary_on = ending = false;
  is_bonus_file = CurrentLevel.file == "bonus";
  const DataReader g = DataReader::Global(GameLua(), "g_interface", kGameDataFile);
  n.green_per = g.Int("timer_green_per");
  n.red_per = g.Int("timer_red_per");
  n.green_mult = g.Float("timer_green_mult");
  n.red_mult = g.Float("timer_red_mult");
  pos_score = g.Vector("timer_pos_score");
  pos_gold = g.Vector("timer_pos_gold");
  pos_coins = g.Vector("timer_pos_coins");
  pos_time = g.Vector("timer_pos_time");
  time_add_pending = false;
  time_add_amount = 0.0f;
  add_time_k = g.Float("timer_add_time_k");
  // Comes after ReadTime and SetUpByMode because it reads rank, and in puzzle mode turns_left,
  // which they set.
  ShowRank();
  // 18.
  pos_show = g.Vector("timer_pos_show");
  pos_hide = g.Vector("timer_pos_hide");
  // The panel waits at its hidden position until Show slides it in.
  main->SetPosition(pos_hide.x, pos_hide.y, true);
  gold_number = score_number = coins_number = 0;
  SetCounter(score_text, 0);
  SetCounter(gold_text, 0);
  SetCounter(coins_text, 0);
  // 19.
  score = score_count_state = 0;
  need_num_score_time = g.Int("need_num_score_time");
  need_num_score_d = g.Int("need_num_score_d");
  gold = gold_count_state = 0;
  need_num_gold_time = g.Int("need_num_gold_time");
  need_num_gold_d = g.Int("need_num_gold_d");
  summary_fill_on = false;
  const DataReader by_difficulty = g.Sub("bonus_time_score");
  const float entries[3] = {by_difficulty.Float(1), by_difficulty.Float(2), by_difficulty.Float(3)};
  // The list has one entry per difficulty, and the profile's dif picks among the three.
  bonus_time_score = BonusTimeScoreFor(entries, CurrentProfile.dif);
  bonus_time_score_d = g.Int("bonus_time_score_d");
  bonus_nominal_time = g.Float("bonus_nominal_time");
  // 20.
  for (GoldFlight& f : gold_flights) f = GoldFlight();
  for (TimeFlight& f : time_flights) f = TimeFlight();
  gold_sound_block = false;
  gold_sound_ms = 0;
  timer_hold = false;
  summary_gold = score_prize_gold = time_prize_gold = total_prize_gold = chest_prize_gold = 0;
  n.dbg_timer_text = Text("nt_g_dbg_timer");
  play_time = 0;
  turn_timer = CountdownTimer();
  phase = 0;
  phase_timer = CountdownTimer();
}

// Besides the slide, this starts the intro from phase 0. ShowAgain makes the same slide without
// it, for a panel that returns in the middle of a level.
void Show() {
  CallLog::Record("_G_INT_TIMER::Show");
  StartFxFromTo(main, "g_int_timer_show", pos_hide, pos_show);
  intro_on = true;
  phase = 0;
}

void ShowAgain() {
  CallLog::Record("_G_INT_TIMER::ShowAgain");
  StartFxFromTo(main, "g_int_timer_show", pos_hide, pos_show);
}

void Hide() {
  CallLog::Record("_G_INT_TIMER::Hide");
  StartFxFromTo(main, "g_int_timer_hide", pos_show, pos_hide);
}

// Only arms the ending: the phase timer starts with 0, so the first phase has no wait of its own.
void StartEnd() {
  CallLog::Record("_G_INT_TIMER::StartEnd");
  ending = true;
  phase = 0;
  phase_timer.Start(0);
}

void Resume() {
  CallLog::Record("_G_INT_TIMER::Resume");
  running = true;
}

// Stops the clock through running alone. timer_hold is a separate flag, and neither Pause nor
// Resume touches it.
void Pause() {
  CallLog::Record("_G_INT_TIMER::Pause");
  running = false;
}

// Does nothing unless cheats are on and the view is closed, so the keys below have no effect in
// ordinary play.
void Input() {
  if (_G_INT_VIEW::view_on || !DebugFlags.is_cheats) return;
  const bool puzzle = IsPuzzle();
  const bool clocked = IsNormal() || IsBonus() || IsCrash();
  if (DevKeyARight.Fired() && IsBonus()) {
    running = true;
    time_left = 0.0f;
  }
  if (DevKeyALeft.Fired()) {
    if (clocked) {
      // The clock is set running as well, so that a paused level does not just sit at zero.
      running = true;
      time_left = 0.0f;
    } else if (puzzle) {
      // The turns are emptied first and the ending is left to SpendPuzzleTurn, the way a spent
      // turn goes. ShowRank shows a count below zero as 0.
      turns_left = 0;
      SpendPuzzleTurn();
    }
  }
  if (DevKeyTLeft.Fired() && clocked) {
    running = true;
    time_left -= 30000.0f;
  }
  if (DevKeyTRight.Fired() && clocked) {
    // The time is not added to time_left here but left as a pending award, and IsAwarding is true
    // while it waits.
    time_add_pending = true;
    time_add_amount = 30000.0f;
  }
  // Adds to the level's gold only; the counter and gold_number are not changed here, unlike in the
  // key that takes gold away.
  if (DevKeyGRight.Fired()) gold += 1000;
  // Taking money back stops at none: a negative purse would be saved with the profile.
  if (DevKeyGLeft.Fired()) {
    CurrentProfile.gold = std::max(CurrentProfile.gold - 1000, 0);
    // The profile and the counter are floored separately because they may differ: a profile with
    // 1500 and a counter at 600 become 500 and 0.
    gold_number = std::max(gold_number - 1000, 0);
    SetCounter(gold_text, gold_number);
  }
  if (DevKeySRight.Fired()) score += 1000;
  if (DevKeySLeft.Fired()) {
    CurrentProfile.score = std::max(CurrentProfile.score - 1000, 0);
    score_number = std::max(score_number - 1000, 0);
    SetCounter(score_text, score_number);
  }
}

// Shows one rank element and hides the others through effects, so every branch must name all of
// them or an old one stays on the panel. Puzzle levels show the turns left, never below 0.
void ShowRank() {
  PanelNodes& n = Nodes();
  auto hide = [](const Handle& node) { StartFxOn(node, "noalpha"); };
  auto hide_icons = [&] {
    for (const Handle& icon : n.rank_icon) hide(icon);
  };
  if (IsPuzzle()) {
    StartFxOn(n.rank_puzzle_text, "nofx");
    SetCounter(n.rank_puzzle_text, std::max(turns_left, 0));
    hide(n.rank_empty);
    hide(n.rank_notime);
    hide_icons();
    return;
  }
  if (!IsNormal() && !IsBonus() && !IsCrash()) return;
  // Only normal levels get the no-time picture, and a castle one gets it even when it is timed.
  // Bonus and crash levels go on to the rank below.
  if (IsNormal() && (!CurrentLevel.timed || IsCastle())) {
    StartFxOn(n.rank_notime, "nofx");
    hide(n.rank_empty);
    hide(n.rank_puzzle_text);
    hide_icons();
    return;
  }
  if (rank == -1) {
    StartFxOn(n.rank_empty, "g_int_rank_change_text_app");
    hide(n.rank_notime);
    hide(n.rank_puzzle_text);
    hide_icons();
    return;
  }
  StartFxOn(n.rank_icon[0], "g_int_rank_change_text_app");
  hide(n.rank_icon[1]);
  hide(n.rank_icon[2]);
  hide(n.rank_empty);
  hide(n.rank_notime);
  hide(n.rank_puzzle_text);
}

namespace {

// Works out the fill from the current time each frame, so nothing else has to move it. It uses its
// nodes without null checks, which is why Render calls it only when ready is set.
void PlaceFill() {
  PanelNodes& n = Nodes();
  TimerFillInput in;
  in.puzzle = IsPuzzle();
  in.puzzle_fill = puzzle_fill;
  // The rise at the start has priority over the real time. During the summary of a normal or crash
  // level, the summary's own time replaces both.
  float shown = fill_rising ? fill_rise_value : time_left;
  if ((IsNormal() || IsCrash()) && summary_fill_on) shown = summary_fill_time;
  in.shown_time = shown;
  in.level_time = level_time;
  in.untimed = untimed;
  in.fill_rising = fill_rising;
  in.timer_height = timer_height;
  in.dark_k = n.dark_k;
  in.dark_per = n.dark_per;
  const TimerFill fill = PlaceTimerFill(in);
  fill_height = fill.fill_height;
  const float x = n.back_pos.x;
  // Screen y grows downward, so a shorter fill starts lower: with a back at 100 and a height of
  // 200, a visible part of 50 puts the top at 250, and a full one at 100.
  const float y = n.back_pos.y + (static_cast<float>(timer_height) - fill.visible);
  // The fill's top sinks with the time and its picture is cut to what stays in the tube: nothing
  // of it is drawn below the tube, over the counters.
  fill_active->SetPosition(x, y, true);
  CutFill(n.fill_image, n.fill_rect, fill.visible);
  // Puzzle mode ends here: its fill takes no shade from the time and has no low-time warning.
  if (in.puzzle) {
    fill_up->SetPosition(x, y, true);
    fill_up2->SetPosition(x + 16.0f, y + 2.0f, true);
    return;
  }
  if (fill.darkened) fill_active->SetColor(fill.shade, fill.shade, fill.shade, 1.0f);
  if (warning_on) {
    n.fill_warning->SetPosition(x, y, true);
    CutFill(n.warning_image, n.warning_rect, fill.visible);
    // One effect drives both nodes, so they pulse together. The light takes the whole colour, the
    // warning fill only the alpha over white, which keeps its own picture's colours.
    const qelt_engine::Color c = warning_fx.GetColor();
    n.warning_light->SetColor(c.r, c.g, c.b, c.a);
    n.fill_warning->SetColor(1.0f, 1.0f, 1.0f, c.a);
    n.steam->SetPosition(x + 17.0f, y + 4.0f, true);
    n.bubble2_ps->SetPosition(x + 17.0f, y + 4.0f, true);
    // These bubbles follow the fill's top but are not placed above y 287: a top at 200 would give
    // 270 and becomes 287, while a top at 250 gives 320.
    n.bubble_ps->SetPosition(x + 17.0f, std::max(y + 70.0f, 287.0f), true);
  }
  fill_up->SetPosition(x, y, true);
  fill_up2->SetPosition(x + 16.0f, y + 2.0f, true);
}

}  // namespace

// Gem gold and crash parts in their first stage are drawn before the panel, so the panel covers
// them where they overlap. The summary and debug texts are drawn after it and lie on top.
void Render() {
  for (const GoldFlight& f : gold_flights)
    if (f.used && f.kind == GoldSource::Gem && f.stage == 0 && f.node)
      qelt_engine::UpdateAndDrawTree(f.node);
  for (const CrashPartFlight& f : crash_flights) {
    if (!f.used || f.stage != 0) continue;
    if (f.main_node) qelt_engine::UpdateAndDrawTree(f.main_node);
    if (f.shadow_node) qelt_engine::UpdateAndDrawTree(f.shadow_node);
  }
  // The panel has no tree before the first Init or after ResetForTests; flights are still drawn in
  // that case.
  if (!main) return;
  // Placed right before the draw, so that the fill, its surface and the warning light all match
  // this frame's time.
  if (ready) PlaceFill();
  qelt_engine::UpdateAndDrawTree(main);
  if (summary_on && (IsNormal() || IsBonus())) {
    if (phase == 3 && summary_score_text) qelt_engine::UpdateAndDrawTree(summary_score_text);
    if (phase == 6 && summary_time_text) qelt_engine::UpdateAndDrawTree(summary_time_text);
  }
  if (DebugFlags.is_dbg_timer) {
    PanelNodes& n = Nodes();
    if (n.dbg_timer_text) {
      n.dbg_timer_text->SetText(DebugTimerText(play_time));
      qelt_engine::UpdateAndDrawTree(n.dbg_timer_text);
    }
  }
}

// True while any time or gold flight is in use or added time is pending. Crash part flights are
// not counted.
bool IsAwarding() {
  for (const TimeFlight& f : time_flights)
    if (f.used) return true;
  for (const GoldFlight& f : gold_flights)
    if (f.used) return true;
  return time_add_pending;
}

// Returns the variables to their starting values without loading anything, so unlike Init it needs
// no level or data files. It also clears task_progress, which Init keeps.
void ResetForTests() {
  timer_hold = false;
  level_time_start = play_time = level_time = turns_left = turns_total = 0;
  time_left = 0.0f;
  running = ready = untimed = false;
  score = gold = score_number = coins_number = 0;
  summary_gold = score_prize_gold = time_prize_gold = total_prize_gold = chest_prize_gold = 0;
  gold_number = bonus_time_score_d = rank = 0;
  bonus_time_score = 0.0f;
  gold_flights.fill(GoldFlight());
  time_flights.fill(TimeFlight());
  crash_flights.fill(CrashPartFlight());
  time_add_pending = time_add_shown = false;
  time_add_amount = add_time_k = 0.0f;
  warning_time = warning_sound_time = warning_sound_elapsed = 0;
  warning_on = is_bonus_file = false;
  warning_fx = qelt_engine::FX();
  rise_speed = fill_rise_value = fill_height = 0.0f;
  fill_rising = false;
  timer_height = 0;
  puzzle_fill = puzzle_fill_target = 0.0f;
  puzzle_fill_state = puzzle_time = 0;
  turn_timer = CountdownTimer();
  score_count_state = gold_count_state = 0;
  need_num_score_time = need_num_score_d = need_num_gold_time = need_num_gold_d = 0;
  gold_sound_block = false;
  gold_sound_ms = 0;
  pos_score = pos_gold = pos_time = pos_coins = pos_show = pos_hide = qelt_engine::hgeVector();
  num_bubbles = crash_num_parts = 0;
  intro_on = ending = false;
  task_progress = nullptr;
  summary_on = summary_fill_on = false;
  phase = 0;
  phase_timer = CountdownTimer();
  summary_fill_time = bonus_nominal_time = 0.0f;
  // Nodes are held both by these handles and by PanelNodes, so both have to let go before the tree
  // can be freed.
  main = fill_active = fill_holder = fill_up = fill_up2 = nullptr;
  score_text = gold_text = coins_text = gold_icon = nullptr;
  ResetNodes();
}

}  // namespace tolvarin::_G_INT_TIMER
