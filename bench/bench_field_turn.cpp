// The field's frame on a full field of 176 cells in five colours, with a seeded random and the
// null view: the time of an idle frame (input and update), and of every frame of a whole turn (a
// chain of 10 dragged and released, its resolution, gravity, the refill and the move search,
// until the turn is back at input with nothing moving), with the heap allocations per frame.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/bench_support.h"
#include "game/field/game_field.h"

namespace {

constexpr int kIdleFrames = 20000;
constexpr int kTurns = 500;
constexpr int kFrameMs = 16;

class BenchInput : public tolvarin::FieldInput {
 public:
  bool ClickDown() const override { return down; }
  bool ClickPressed() const override { return false; }
  bool ClickReleased() const override { return released; }
  int MouseX() const override { return x; }
  int MouseY() const override { return y; }
  bool down = false;
  bool released = false;
  int x = -100;
  int y = -100;
};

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

// Row 0, columns 0..9: one path of ten neighbours, given colour 0 before each turn.
void PaintTheChain(tolvarin::_G_GAMEFIELD& f) {
  for (int column = 0; column < 10; ++column) {
    tolvarin::_G_GAMEFIELD::CellContent& c = f.Content(column, 0);
    c.kind = 0;
    c.skin = f.layout().skins[0];
  }
}

}  // namespace

int main() {
  qelt_bench::SeededRandom random;
  BenchInput input;
  auto field = std::make_unique<tolvarin::_G_GAMEFIELD>();
  field->SetPorts(nullptr, nullptr, &random);
  field->SetInput(&input);
  if (!field->StartLevel(FullLayout())) {
    std::fprintf(stderr, "bench field_turn: the layout did not start\n");
    return 1;
  }
  field->fieldShown = true;
  auto frame = [&field] {
    field->OnMouse(kFrameMs);
    field->Update(kFrameMs);
  };
  for (int i = 0; i < 10; ++i) frame();  // the set-up refill

  std::vector<double> idle;
  idle.reserve(kIdleFrames);
  std::uint64_t before = qelt_bench::AllocationCount();
  for (int i = 0; i < kIdleFrames; ++i) {
    const auto t0 = qelt_bench::Clock::now();
    frame();
    idle.push_back(qelt_bench::Microseconds(t0, qelt_bench::Clock::now()));
  }
  const std::uint64_t idleAllocs = qelt_bench::AllocationCount() - before;

  std::vector<double> turn;
  turn.reserve(kTurns * 40);
  std::uint64_t turnAllocs = 0;
  int closed = 0;
  // Turn 0 warms up (the name tables are built once, in the first frames that need them).
  for (int t = -1; t < kTurns; ++t) {
    if (t == 0) {
      turn.clear();
      turnAllocs = 0;
      closed = 0;
    }
    PaintTheChain(*field);
    before = qelt_bench::AllocationCount();
    const auto timed = [&](auto&& step) {
      const auto t0 = qelt_bench::Clock::now();
      step();
      frame();
      turn.push_back(qelt_bench::Microseconds(t0, qelt_bench::Clock::now()));
    };
    for (int column = 0; column < 10; ++column)
      timed([&] {
        input.down = true;
        input.x = field->View(column, 0).pixelX;
        input.y = field->View(column, 0).pixelY;
      });
    timed([&] {
      input.down = false;
      input.released = true;
    });
    input.released = false;
    input.x = input.y = -100;
    bool moving = true;
    for (int i = 0; i < 200 && (field->turnPhase != 3 || moving); ++i) {
      timed([] {});
      moving = false;
      for (const auto& c : field->cellContents) moving = moving || c.moving;
    }
    closed += field->turnPhase == 3 ? 1 : 0;
    turnAllocs += qelt_bench::AllocationCount() - before;
  }

  std::printf(
      "bench field_turn us_per_idle_frame=%.3f idle_p50=%.3f allocs_per_idle_frame=%.3f "
      "us_per_turn_frame=%.3f turn_p50=%.3f allocs_per_turn_frame=%.3f frames_per_turn=%.1f "
      "turns_closed=%d/%d\n",
      qelt_bench::Mean(idle), qelt_bench::Median(idle),
      static_cast<double>(idleAllocs) / kIdleFrames, qelt_bench::Mean(turn),
      qelt_bench::Median(turn), static_cast<double>(turnAllocs) / turn.size(),
      static_cast<double>(turn.size()) / kTurns, closed, kTurns);
  return 0;
}
