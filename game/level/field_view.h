// The field's view in the game: the per-cell nodes (the element, its feather and marker, the
// floor and its highlight, monolith, lock, blast preview, arrow, six borders with their variant
// children), the chest prize nodes and the seven effect pools on their scene layers.
//
// The cell nodes are drawn by the field's passes, never by the scene; the pools' nodes live in
// the scene on their layers. A slot's handle is replaced, not added: the old node goes with it.
#pragma once

#include <array>

#include "game/base/node_pool.h"
#include "game/field/field_ports.h"
#include "game/field/level_layout.h"

namespace tolvarin {

class GameFieldView : public FieldView {
 public:
  void LoadNode(int column, int row, FieldSlot slot, const std::string& name) override;
  void PlaceNode(int column, int row, FieldSlot slot, float x, float y, bool restart_fx) override;
  void StartFx(int column, int row, FieldSlot slot, const std::string& fx, int pause,
               int restart_mode) override;
  void StartFxBetween(int column, int row, FieldSlot slot, const std::string& fx, FieldPoint from,
                      FieldPoint to, int pause, int restart_mode) override;
  void StopFx(int column, int row, FieldSlot slot) override;
  bool FxFinished(int column, int row, FieldSlot slot) const override;
  FieldPoint Position(int column, int row, FieldSlot slot) const override;
  FieldPoint Velocity(int column, int row, FieldSlot slot) const override;
  void ResetPool(FieldPool pool, int layer) override;
  void StopPool(FieldPool pool) override;
  int AddToPool(FieldPool pool, const std::string& node, const std::string& fx, float x,
                float y) override;
  void MovePoolNode(FieldPool pool, int id, float x, float y) override;
  bool PoolDone(FieldPool pool, int id) const override;
  void LoadBorder(int column, int row, int side, const std::string& border,
                  const std::string& variant, std::uint32_t argb) override;
  int AddFadingBorder(const std::string& border, const std::string& variant, std::uint32_t argb,
                      float x, float y, int pause_ms) override;
  void DrawNode(int column, int row, FieldSlot slot) override;
  void DrawChestPrize(int index) override;
  void UpdatePool(FieldPool pool) override;
  void PlaySound(const std::string& name) override;
  void QueueEffect(const std::string& node, const std::string& fx, float x, float y,
                   int delay_ms) override;
  int AddToPoolBetween(FieldPool pool, const std::string& node, const std::string& fx,
                       FieldPoint from, FieldPoint to, int pause_ms) override;
  void QueueSound(const std::string& name, int delay_ms) override;
  void QueueExplosion(const std::string& node, const std::string& fx, float x, float y,
                      int delay_ms) override;
  void CopyNode(int fromColumn, int fromRow, int toColumn, int toRow, FieldSlot slot) override;

  // A one-shot node at the place its description gives; fx may be empty. Its id, -1 when full.
  int AddToPoolInPlace(FieldPool pool, const std::string& node, const std::string& fx);

  const qelt_engine::NodeHandle& Node(int column, int row, FieldSlot slot) const;
  qelt_engine::NodeHandle& ChestPrizeNode(int index) { return chestPrizes_[index]; }

 private:
  struct Cell {
    std::array<qelt_engine::NodeHandle, kFieldSlots> nodes;
    std::array<qelt_engine::NodeHandle, 6> borderVariants;
  };
  Cell& At(int column, int row) { return cells_[column * kFieldRows + row]; }
  const Cell& At(int column, int row) const { return cells_[column * kFieldRows + row]; }
  qelt_engine::NodeHandle BuildBorder(const std::string& border, const std::string& variant,
                                      std::uint32_t argb, qelt_engine::NodeHandle* variantNode);

  std::array<Cell, kFieldCells> cells_;
  std::array<qelt_engine::NodeHandle, kFieldCells> chestPrizes_;
  std::array<LayerNodePool, kFieldPools> pools_;
};

}  // namespace tolvarin
