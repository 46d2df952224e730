/*
 * Hands out node and sound names by reference, so callers asking each frame get a string that
 * already exists. Each function owns a static table that is filled whole on its first call and
 * then only indexed. Numbers outside a table are still answered, but from a spare string, so such
 * a reference must be used or copied before the next call.
 */
#include "game/field/node_names.h"

#include <array>
#include <boost/format.hpp>

namespace tolvarin::FieldNames {
namespace {

constexpr int kSkins = 64;  // skin numbers the tables hold; others are formatted each time

// The spare belongs to the instantiation, not to the caller: FlyingChip, Blink and Chip share one,
// as do SelectSound and DropOff. Chip(70) followed by Blink(70) on the same thread changes the
// first result.
template <int N>
const std::string& From(std::array<std::string, N>& table, bool& built, const char* format,
                        int first, int n) {
  if (!built) {
    for (int i = 0; i < N; ++i) table[i] = (boost::format(format) % (first + i)).str();
    built = true;
  }
  if (n >= first && n < first + N) return table[n - first];
  // Outside the table: formatted into the one spare, which the next call overwrites.
  static thread_local std::string spare;
  spare = (boost::format(format) % n).str();
  return spare;
}

}  // namespace

const std::string kFall = "padenie_el_na_pole";
const std::string kBounce = "padenie_el_na_pole_podskok";
const std::string kIntoPort = "padenie_el_v_port";
const std::string kOutOfPort = "padenie_el_iz_porta";
const std::string kCoinAppear = "rom_poyavl_moneta";
const std::string kTremble = "droj_videlen_el";

const std::string& SelectSound(int length) {
  static std::array<std::string, 8> table;
  static bool built = false;
  // Only the upper end is clamped: 12 gives "g_select_8", while 0 is formatted into the spare.
  return From<8>(table, built, "g_select_%1%", 1, length > 8 ? 8 : length);
}

const std::string& ChainSound(int n) {
  static std::array<std::string, 5> table;
  static bool built = false;
  return From<5>(table, built, "g_chain_%1%", 1, n);
}

const std::string& Arrow(int direction, int colour) {
  static std::array<std::array<std::string, 21>, 6> table;
  static bool built = false;
  if (!built) {
    for (int d = 0; d < 6; ++d)
      for (int c = 0; c < 21; ++c) table[d][c] = (boost::format("strelka_%1%_%2%") % d % c).str();
    built = true;
  }
  if (direction >= 0 && direction < 6 && colour >= 0 && colour < 21)
    return table[direction][colour];
  static thread_local std::string spare;
  spare = (boost::format("strelka_%1%_%2%") % direction % colour).str();
  return spare;
}

const std::string& FlyingChip(int skin) {
  static std::array<std::string, kSkins> table;
  static bool built = false;
  return From<kSkins>(table, built, "element_fly_0_%1%", 0, skin);
}

const std::string& Blink(int skin) {
  static std::array<std::string, kSkins> table;
  static bool built = false;
  // A negative skin means none, so Blink(-1) gives "mig_el_20".
  return From<kSkins>(table, built, "mig_el_%1%", 0, skin < 0 ? 20 : skin);
}

const std::string& Chip(int skin) {
  static std::array<std::string, kSkins> table;
  static bool built = false;
  return From<kSkins>(table, built, "element_0_%1%", 0, skin);
}

const std::string& DropOff(int n) {
  static std::array<std::string, 8> table;
  static bool built = false;
  return From<8>(table, built, "padenie_free_el_%1%", 0, n);
}

}  // namespace tolvarin::FieldNames
