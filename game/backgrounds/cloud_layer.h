// The cloud layer: an endless drift of up to 30 image nodes (clouds, fog banks, dust) across a
// scene. Each cloud follows its FX from a start point to an end point; when it crosses the layer's
// border, or its FX ends first, a successor of the same look starts from the start area, so the
// sky never empties.
//
// Rules easy to break:
// - Clouds move only while Render runs (their FX advance as they are drawn).
// - A successor inherits its predecessor's draw-order number, so every cloud of the table keeps
//   its place among the others whichever slot it lands in.
// - A cloud is cut off at the limit_border_max line (right side for borders 1 and 2, bottom side
//   for 3 and 4) by shrinking its sprite's texture rectangle each frame.
// - A missing table, or a cloud whose description lacks its tables, places nothing; the layer
//   never throws.
#pragma once

#include <array>
#include <string>

#include "game/base/data_reader.h"
#include "qelt_engine/lua/qelt_lua_readers.h"
#include "qelt_engine/nodes/qelt_image_node.h"

namespace tolvarin {

struct CloudDesc {
  std::string node;
  std::string fx;
  qelt_engine::LuaRect startArea;
  qelt_engine::LuaRect endArea;
  qelt_engine::LuaRect fullArea;
  bool isRandomAppear = false;
  qelt_engine::hgeVector posStart;
  int moveType = 0;
};

class _EFFECT_CLOUD {
 public:
  static constexpr int kSlots = 30;

  _EFFECT_CLOUD();
  ~_EFFECT_CLOUD();
  _EFFECT_CLOUD(const _EFFECT_CLOUD&) = delete;
  _EFFECT_CLOUD& operator=(const _EFFECT_CLOUD&) = delete;

  void Load(const DataReader& table);
  // Move, then the living clouds drawn by draw order; nothing while inactive.
  void Render();

  // The steps of Load and Render.
  void Place(CloudDesc desc);
  void Move();

  bool IsActive() const { return active_; }
  int GetPlacedCount() const { return placedCount_; }
  bool IsUsed(int slot) const { return used_[slot]; }
  int GetDrawOrder(int slot) const { return drawOrder_[slot]; }
  bool IsRespawned(int slot) const { return respawned_[slot]; }
  const std::shared_ptr<qelt_engine::ImageNode>& GetNode(int slot) const { return nodes_[slot]; }

 private:
  struct HotSpot {
    float x = 0.0f, y = 0.0f;
  };

  int FirstFree() const;
  // The cloud's node made anew and sent from (sx, sy) to its end point by its move type.
  void Launch(int slot, float sx, float sy);

  bool active_ = false;
  int dirBorder_ = 0;
  int limitMin_ = 0;
  int limitMax_ = 0;
  int placedCount_ = 0;
  std::array<std::string, kSlots> nodeNames_;
  std::array<std::string, kSlots> fxNames_;
  std::array<std::shared_ptr<qelt_engine::ImageNode>, kSlots> nodes_;
  std::array<float, kSlots> texX_{}, texY_{}, texWidth_{}, texHeight_{};
  std::array<HotSpot, kSlots> hotSpot_{};
  std::array<float, kSlots> width_{}, height_{};
  std::array<int, kSlots> moveType_{};
  std::array<bool, kSlots> used_{};
  std::array<qelt_engine::LuaRect, kSlots> startArea_{}, endArea_{};
  std::array<bool, kSlots> respawned_{};
  std::array<int, kSlots> drawOrder_{};
};

}  // namespace tolvarin
