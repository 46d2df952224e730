// The field's level set-up and move search on a full field of 176 cells in five colours, with a
// seeded random and the null view: the time per LoadLevel, per SearchMoves, and the heap
// allocations per search (the search keeps its groups in the field's own tables).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/bench_support.h"
#include "game/field/game_field.h"

namespace {

constexpr int kLoads = 2000;
constexpr int kSearches = 20000;

// Every cell exists; a few elements of the kinds the loader treats apart.
tolvarin::LevelLayout FullLayout() {
  tolvarin::LevelLayout layout;
  layout.file = "bench";
  layout.startX = 100;
  layout.startY = 50;
  layout.chipNum = 5;
  layout.skins = {3, 7, 1, 9, 4, 0, 0};
  for (auto& row : layout.tiles) row.fill(1);
  const int codes[] = {26, 31, 35, 19, 18, 82, 93, 99};
  for (int i = 0; i < 8; ++i) {
    tolvarin::LayoutElement e;
    e.code = codes[i];
    e.column = 2 * i;
    e.row = 5;
    layout.elements.push_back(e);
  }
  return layout;
}

}  // namespace

int main() {
  qelt_bench::SeededRandom random;
  auto field = std::make_unique<tolvarin::_G_GAMEFIELD>();
  field->SetPorts(nullptr, nullptr, &random);
  if (!field->StartLevel(FullLayout())) {
    std::fprintf(stderr, "bench field_load: the layout did not start\n");
    return 1;
  }

  std::vector<double> loads;
  loads.reserve(kLoads);
  for (int i = 0; i < kLoads; ++i) {
    const auto t0 = qelt_bench::Clock::now();
    field->LoadLevel();
    const auto t1 = qelt_bench::Clock::now();
    field->FillRandom();
    loads.push_back(qelt_bench::Microseconds(t0, t1));
  }

  std::vector<double> searches;
  searches.reserve(kSearches);
  const std::uint64_t allocs_before = qelt_bench::AllocationCount();
  int moves = 0;
  for (int i = 0; i < kSearches; ++i) {
    const auto t0 = qelt_bench::Clock::now();
    field->SearchMoves(true);
    const auto t1 = qelt_bench::Clock::now();
    moves += field->moveCount;
    searches.push_back(qelt_bench::Microseconds(t0, t1));
  }
  const std::uint64_t allocs = qelt_bench::AllocationCount() - allocs_before;

  std::printf(
      "bench field_load us_per_load=%.3f p50=%.3f us_per_search=%.3f search_p50=%.3f "
      "allocs_per_search=%.3f moves=%d\n",
      qelt_bench::Mean(loads), qelt_bench::Median(loads), qelt_bench::Mean(searches),
      qelt_bench::Median(searches), static_cast<double>(allocs) / kSearches, moves / kSearches);
  return 0;
}
