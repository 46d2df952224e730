// The outline of the playable area: a segment on every side of a cell that faces no cell, tinted
// with the background's border colour. Sides that come to face a cell fade through the border
// pool; the pause counts milliseconds, 2.5 s plus 1.95 ms a pixel from the origin.
#include <boost/format.hpp>
#include <cmath>

#include "game/base/geometry.h"
#include "game/field/game_field.h"
#include "qelt_engine/core/qelt_log.h"

namespace tolvarin {
namespace {

constexpr const char* kSides[6] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};
constexpr std::uint32_t kWhite = 0xffffffffu;

std::string BorderName(int side) { return std::string("border_") + kSides[side]; }
std::string VariantName(int side, int variant) {
  return (boost::format("border2_%1%_%2%") % kSides[side] % variant).str();
}

}  // namespace

void _G_GAMEFIELD::CreateBorders(int originColumn, int originRow) {
  // Read once a call: the background file has no side effects, so every cell gets the same.
  std::uint32_t argb = kWhite;
  if (!hud_->BorderColour(&argb)) {
    argb = kWhite;
    if (!borderColourReported_)
      qelt_engine::LogF(qelt_engine::LogLevel::Error, "g_gamefield", __LINE__,
                        boost::format("border_color of the level's background cannot be read: "
                                      "borders are white"));
    borderColourReported_ = true;
  }
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column)
      if (View(column, row).exists) CreateBorder(column, row, originColumn, originRow, argb);
}

void _G_GAMEFIELD::CreateBorder(int column, int row, int originColumn, int originRow,
                                std::uint32_t argb) {
  const CellView& v = View(column, row);
  CellContent& c = Content(column, row);
  GetNeighbours(column, row, 0, 8);
  const std::array<CellPos, 6> around = neighbourLists[8];
  for (int d = 0; d < 6; ++d) {
    const bool open = around[d].column == -1 && around[d].row == -1;
    if (open && !c.borderSides[d]) {
      c.borderSides[d] = true;
      c.borderVariants[d] = Random(1, 4);
      view_->LoadBorder(column, row, d, BorderName(d), VariantName(d, c.borderVariants[d]), argb);
      view_->PlaceNode(column, row,
                       static_cast<FieldSlot>(static_cast<int>(FieldSlot::kBorder0) + d), v.pixelX,
                       v.pixelY, true);
    } else if (around[d].column != -1 && around[d].row != -1 && c.borderSides[d]) {
      c.borderSides[d] = false;
      const int distance =
          IntDistance(v.pixelX, v.pixelY, CentreX(originColumn), CentreY(originColumn, originRow));
      const int pause = static_cast<int>(std::trunc(distance * 1.95 + 2500.0));
      // A full pool drops the copy: the segment simply vanishes.
      view_->AddFadingBorder(BorderName(d), VariantName(d, c.borderVariants[d]), argb, v.pixelX,
                             v.pixelY, pause);
    }
  }
}

}  // namespace tolvarin
