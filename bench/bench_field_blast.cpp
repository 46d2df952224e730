// The blast resolver on a full field of 176 cells with the null view: one ExplodeBomb over a chain
// reaction of 20 bombs, 2 megabombs and 6 line bonuses in rows 5 and 6, set off by the first bomb
// of the chain, with the heap allocations per call. The removal state is put back between calls
// outside the timing.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/bench_support.h"
#include "game/field/game_field.h"

namespace {

constexpr int kCalls = 2000;

tolvarin::LevelLayout FullLayout() {
  tolvarin::LevelLayout layout;
  layout.file = "bench";
  layout.startX = 100;
  layout.startY = 50;
  layout.chipNum = 5;
  layout.skins = {3, 7, 1, 9, 4, 0, 0};
  for (auto& row : layout.tiles) row.fill(1);
  return layout;
}

// Row 5 left to right, then row 6 back from column 15 to 4: every cell a neighbour of the one
// before, so each element is taken by the blast of the one before it. Cross and star line bonuses
// reach the next cell whichever way the row runs.
void ArmTheField(tolvarin::_G_GAMEFIELD& f) {
  for (int i = 0; i < tolvarin::kFieldCells; ++i) {
    tolvarin::_G_GAMEFIELD::CellView& v = f.cellViews[i];
    tolvarin::_G_GAMEFIELD::CellContent& c = f.cellContents[i];
    c.removalTimes.fill(-1);
    v.removalFlags.fill(false);
    v.inChain = v.hitByBonus = v.scatterPending = v.blastMark = false;
    v.lockHitsPending = v.monolithHitsPending = 0;
    c.fired = false;
  }
  int n = 0;
  auto put = [&f, &n](int column, int row) {
    const bool line = n == 3 || n == 7 || n == 12 || n == 16 || n == 22 || n == 26;
    const bool mega = n == 10 || n == 19;
    tolvarin::_G_GAMEFIELD::CellContent& c = f.Content(column, row);
    c.kind = line ? (n % 2 ? 29 : 30) : mega ? tolvarin::kKindMegaBomb : tolvarin::kKindBomb;
    c.skin = -1;
    ++n;
  };
  for (int column = 0; column < tolvarin::kFieldColumns; ++column) put(column, 5);
  for (int column = tolvarin::kFieldColumns - 1; column >= 4; --column) put(column, 6);
  f.View(0, 5).inChain = true;
  f.Content(0, 5).removalTimes[0] = 0;
}

}  // namespace

int main() {
  qelt_bench::SeededRandom random;
  auto field = std::make_unique<tolvarin::_G_GAMEFIELD>();
  field->SetPorts(nullptr, nullptr, &random);
  if (!field->StartLevel(FullLayout())) {
    std::fprintf(stderr, "bench field_blast: the layout did not start\n");
    return 1;
  }
  std::vector<double> times;
  times.reserve(kCalls);
  std::uint64_t allocs = 0;
  int fired = 0;
  for (int i = -10; i < kCalls; ++i) {
    ArmTheField(*field);
    const std::uint64_t before = qelt_bench::AllocationCount();
    const auto t0 = qelt_bench::Clock::now();
    field->ExplodeBomb(-1, -1, tolvarin::kBlastExplode);
    const double us = qelt_bench::Microseconds(t0, qelt_bench::Clock::now());
    if (i < 0) continue;  // warm-up
    allocs += qelt_bench::AllocationCount() - before;
    times.push_back(us);
    if (i == 0)
      for (const auto& c : field->cellContents) fired += c.fired ? 1 : 0;
  }
  std::printf(
      "bench field_blast us_per_explode=%.3f p50=%.3f allocs_per_explode=%.3f fired=%d/28\n",
      qelt_bench::Mean(times), qelt_bench::Median(times), static_cast<double>(allocs) / kCalls,
      fired);
  return 0;
}
