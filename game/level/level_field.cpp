/*
 * Keeps the single view in g_view: attaching again reuses it, and releasing takes it off the field
 * before freeing it.
 */
#include "game/level/level_field.h"

#include <memory>

#include "game/field/game_field.h"

namespace tolvarin {
namespace {

std::unique_ptr<GameFieldView> g_view;

}  // namespace

GameFieldView& AttachGameFieldView() {
  if (!g_view) g_view = std::make_unique<GameFieldView>();
  GameField().SetView(g_view.get());
  return *g_view;
}

void ReleaseGameFieldView() {
  if (!g_view) return;
  // A view that another caller has set stays in place.
  if (&GameField().view() == g_view.get()) GameField().SetView(nullptr);
  g_view.reset();
}

GameFieldView* AttachedGameFieldView() { return g_view.get(); }

}  // namespace tolvarin
