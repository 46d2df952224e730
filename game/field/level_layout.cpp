/*
 * Turns a level's Lua tables into one LevelLayout, bringing sizes and positions into range on the
 * way. ReadLevelLayout drives it: it clears the output, requires four tables to exist, then runs
 * the readers for chips, spawn tables, tiles and elements. Chips come first, because the colour
 * count decides which colour spawn tables are read. The readers that correct data share one Mends,
 * written as a single warning once reading is over. CheckElements then looks at the finished
 * layout and only logs.
 */
#include "game/field/level_layout.h"

#include <algorithm>
#include <boost/format.hpp>

#include "game/base/data_reader.h"
#include "qelt_engine/core/qelt_log.h"

namespace tolvarin {
namespace {

using qelt_engine::LogLevel;

const char* const kModule = "g_field_layout";
const char* const kGameFile = "qelt_game.lua";

// Indexed by spawn kind, so the empty names at 8 to 12 hold the later kinds in place;
// ReadLevelLayout skips a kind whose name is empty.
constexpr const char* kSpawnNames[kSpawnKinds] = {"el_0",   "el_1",       "el_2",
                                                  "el_3",   "el_4",       "el_5",
                                                  "el_6",   "bon_time",   "",
                                                  "",       "",           "",
                                                  "",       "moneta",     "moneta_svyazka",
                                                  "bomba",  "mega_bomba", "kamen",
                                                  "sunduk", "kombo",      "cernaya_fishka",
                                                  "pero",   "bon_magnit", "bon_unichtoj"};

// Coordinates count from 0, so (15, 10) is the last cell accepted.
bool OnGrid(int column, int row) {
  return column >= 0 && column < kFieldColumns && row >= 0 && row < kFieldRows;
}

// What a level needed mended, written as one line once the level is read.
class Mends {
 public:
  void Add(const std::string& what) {
    if (!text_.empty()) text_ += "; ";
    text_ += what;
  }
  // Silent when nothing was mended. A Lua error during reading skips this call, and the notes
  // gathered so far are lost with the object.
  void Write(const std::string& file) const {
    if (text_.empty()) return;
    qelt_engine::LogF(LogLevel::Warning, kModule, __LINE__,
                      boost::format("level [%1%] data mended: %2%") % file % text_);
  }

 private:
  std::string text_;
};

// The Lua list is flat: phase count, limit, then `per` numbers for each phase. A missing table is
// no mend; it just leaves `present` false and no phases.
void ReadSpawnTable(const DataReader& ver, const char* name, int per, Mends& mends,
                    SpawnTable* out) {
  const DataReader t = ver.Sub(name);
  out->present = t.Exists();
  if (!out->present) return;
  int n = t.Int(1);
  if (n < 1) {
    mends.Add((boost::format("%1% has %2% phases, read as 1") % name % n).str());
    n = 1;
  } else if (n > kSpawnPhases) {
    mends.Add(
        (boost::format("%1% has %2% phases, the first %3% kept") % name % n % kSpawnPhases).str());
    n = kSpawnPhases;
  }
  out->phaseCount = n;
  out->limit = t.Int(2);
  // Lua indices start at 1 and the first two are taken, hence the 3: with per = 4, phase 1, number
  // 2 is read from index 3 + 4 + 2 = 9. With per = 3 the fourth slot keeps its 0.
  for (int p = 0; p < n; ++p)
    for (int k = 0; k < per; ++k) out->phases[p][k] = t.Int(3 + per * p + k);
}

// Two limits apply in turn, and each can add its own mend: num = 9 with five skins is first read
// as 7, then cut to 5.
void ReadChips(const DataReader& chips, Mends& mends, LevelLayout* out) {
  const int given = chips.Int("num");
  int num = std::clamp(given, 1, kMaxChipColours);
  if (num != given)
    mends.Add((boost::format("levels_chips num %1% read as %2%") % given % num).str());
  const DataReader skin = chips.Sub("skin");
  const int length = skin.Length();
  if (length < num) {
    // An empty skin list still keeps one colour, so chipNum never falls below 1.
    const int kept = std::max(length, 1);
    mends.Add((boost::format("levels_chips skin lists %1% of %2% colours, %3% kept") % length %
               num % kept)
                  .str());
    num = kept;
  }
  out->chipNum = num;
  for (int i = 0; i < num; ++i) out->skins[i] = skin.Int(i + 1);
}

// Needs the element's column and row already set, since the mend texts quote them.
void ReadTrigger(const DataReader& entry, Mends& mends, LayoutElement* e) {
  e->effect = entry.Int("effect");
  e->cvet = entry.Int("cvet");
  int count = entry.Int("kol_el");
  if (count > kMaxTriggerTargets) {
    mends.Add((boost::format("trigger at (%1%, %2%) has kol_el %3%, read as %4%") % e->column %
               e->row % count % kMaxTriggerTargets)
                  .str());
    count = kMaxTriggerTargets;
  }
  const DataReader cells = entry.Sub("cell");
  int dropped = 0;
  // A dropped target still uses up one of the `count` entries, so `targets` may end up shorter
  // than kol_el. A count of zero or less reads none.
  for (int k = 1; k <= count; ++k) {
    const DataReader cell = cells.Sub(k);
    TriggerTarget t;
    t.column = cell.Int(1);
    t.row = cell.Int(2);
    if (!OnGrid(t.column, t.row)) {
      ++dropped;
      continue;
    }
    // For other effects, and for actions outside 91..93, the unread fields keep their -1.
    if (e->effect == 3) {
      t.action = cell.Int(3);
      if (t.action >= 91 && t.action <= 93) t.param = cell.Int(4);
    }
    e->targets.push_back(t);
  }
  if (dropped > 0)
    mends.Add((boost::format("trigger at (%1%, %2%): %3% targets outside the field dropped") %
               e->column % e->row % dropped)
                  .str());
}

void ReadElements(const DataReader& list, Mends& mends, LevelLayout* out) {
  const int n = list.Length();
  int dropped = 0;
  out->elements.reserve(n);
  for (int i = 1; i <= n; ++i) {
    const DataReader entry = list.Sub(i);
    LayoutElement e;
    e.code = entry.Int("element");
    const DataReader pos = entry.Sub("pos");
    e.column = pos.Int(1);
    e.row = pos.Int(2);
    // Checked before the other fields are read, so a trigger off the grid adds no mends of its
    // own.
    if (!OnGrid(e.column, e.row)) {
      ++dropped;
      continue;
    }
    e.tip = entry.Int("tip");
    e.nom = entry.Int("nom");
    // The order fixes the first index of `prize`: 0 is score, 4 is coin.
    static const char* const kPrizeRows[5] = {"score", "gold", "spec", "time", "coin"};
    for (int r = 0; r < 5; ++r) {
      const DataReader row = entry.Sub(kPrizeRows[r]);
      for (int k = 0; k < 3; ++k) e.prize[r][k] = row.Int(k + 1);
    }
    const DataReader ver = entry.Sub("ver_priza");
    e.verPriza = {ver.Int(1), ver.Int(2)};
    e.dragKam = entry.Int("drag_kam");
    e.tipDver = entry.Int("tip_dver");
    if (e.code == 46) ReadTrigger(entry, mends, &e);
    out->elements.push_back(std::move(e));
  }
  if (dropped > 0)
    mends.Add((boost::format("%1% predefined elements outside the field dropped") % dropped).str());
}

// Bad input the rules pass over: a trigger whose colour is no chip colour has no colour index,
// an exit without its entrance never lets anything out.
void CheckElements(const LevelLayout& layout) {
  for (const LayoutElement& e : layout.elements) {
    if (e.code == 46) {
      // The search stops at chipNum because the slots after it hold 0, not colours: with four
      // colours, a cvet of 0 would otherwise match slots 4 to 6.
      const auto end = layout.skins.begin() + layout.chipNum;
      if (std::find(layout.skins.begin(), end, e.cvet) == end)
        qelt_engine::LogF(LogLevel::Warning, kModule, __LINE__,
                          boost::format("level [%1%]: trigger at (%2%, %3%) has colour %4%, which "
                                        "is no chip colour of the level") %
                              layout.file % e.column % e.row % e.cvet);
    } else if (e.code == 97) {
      // The entrance may stand before or after its exit in the list, so this has to wait until all
      // elements are read. An entrance dropped for its position does not count.
      const bool entrance =
          std::any_of(layout.elements.begin(), layout.elements.end(),
                      [&](const LayoutElement& o) { return o.code == 96 && o.tip == e.tip; });
      if (!entrance)
        qelt_engine::LogF(LogLevel::Warning, kModule, __LINE__,
                          boost::format("level [%1%]: teleport exit at (%2%, %3%) has number %4%, "
                                        "which no entrance has") %
                              layout.file % e.column % e.row % e.tip);
    }
  }
}

}  // namespace

// Gives the same empty string for a kind out of range and for a kind without a name.
const char* SpawnKindName(int kind) {
  return kind >= 0 && kind < kSpawnKinds ? kSpawnNames[kind] : "";
}

const char* LineBonusKey(int i) {
  static constexpr const char* kKeys[kLineBonusKinds] = {"bon_u_r_d_l", "bon_u_d", "bon_d_r_u_l",
                                                         "bon_krest", "bon_vse"};
  return i >= 0 && i < kLineBonusKinds ? kKeys[i] : "";
}

int SpawnPhaseNumbers(int kind) { return kind == 20 || kind == 21 ? 4 : 3; }

bool ReadLevelLayout(qelt_engine::Lua::State& game, qelt_engine::Lua::State& level,
                     const std::string& file, LevelLayout* out) {
  *out = LevelLayout();
  // Set after the reset, which clears whatever an earlier level left in `out`; `file` must
  // therefore not refer to out->file itself.
  out->file = file;
  try {
    const DataReader startxy = DataReader::Global(game, "levels_startxy", kGameFile).Sub(file);
    const DataReader chips = DataReader::Global(game, "levels_chips", kGameFile).Sub(file);
    const DataReader ver = DataReader::Global(game, "levels_ver", kGameFile).Sub(file);
    const DataReader tiles = DataReader::Global(level, "tiles", file);
    if (!startxy.Exists() || !chips.Exists() || !ver.Exists() || !tiles.Exists()) {
      qelt_engine::LogF(LogLevel::Error, kModule, __LINE__,
                        boost::format("level [%1%] has no layout") % file);
      return false;
    }
    Mends mends;
    out->startX = startxy.Int(1);
    out->startY = startxy.Int(2);
    ReadChips(chips, mends, out);
    for (int kind = 0; kind < kSpawnKinds; ++kind) {
      if (kSpawnNames[kind][0] == '\0') continue;
      // Kinds 0 to 6 are the chip colours: with chipNum 4, el_4 to el_6 are left unread and not
      // present, while kinds from 7 up always pass.
      if (kind < kMaxChipColours && kind >= out->chipNum) continue;
      ReadSpawnTable(ver, kSpawnNames[kind], SpawnPhaseNumbers(kind), mends, &out->spawn[kind]);
    }
    // bon_global stands for all five line bonuses; their own keys are then not read at all.
    ReadSpawnTable(ver, "bon_global", 3, mends, &out->bonusGlobal);
    if (!out->bonusGlobal.present)
      for (int i = 0; i < kLineBonusKinds; ++i)
        ReadSpawnTable(ver, LineBonusKey(i), 3, mends, &out->bonusLines[i]);
    for (int row = 0; row < kFieldRows; ++row) {
      // Row keys count from 0, yy_0 to yy_10, while the columns inside a row count from 1.
      const DataReader line = tiles.Sub((boost::format("yy_%i") % row).str());
      for (int column = 0; column < kFieldColumns; ++column)
        out->tiles[row][column] = line.Int(column + 1);
    }
    ReadElements(DataReader::Global(level, "predefined_element", file), mends, out);
    mends.Write(file);
    CheckElements(*out);
    return true;
  } catch (const qelt_engine::Lua::Error&) {
    qelt_engine::LogF(LogLevel::Error, kModule, __LINE__,
                      boost::format("level [%1%] has no layout") % file);
    return false;
  }
}

}  // namespace tolvarin
