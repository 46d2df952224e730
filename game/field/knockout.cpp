// One-shot effects of a destroyed or changed cell: a knocked-out chip flies off, stones, locks,
// monoliths and black chips burst into debris, a chip turning black shows its change. Every node
// goes to the effect pool at the cell's centre; none of these changes the cell (callers do).
//
// Rule easy to break: between two resets of `monolithSoundCount` at most three monolith sounds
// play, except for monoliths broken by scheduled removals or during a hero power.
#include <boost/format.hpp>

#include "game/field/game_field.h"
#include "game/field/node_names.h"

namespace tolvarin {
namespace {

std::string Numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

constexpr const char* kScatterFx[6] = {
    "razlet_el_ot_bombi_u", "razlet_el_ot_bombi_u_r", "razlet_el_ot_bombi_d_r",
    "razlet_el_ot_bombi_d", "razlet_el_ot_bombi_d_l", "razlet_el_ot_bombi_u_l",
};

}  // namespace

void _G_GAMEFIELD::Burst(int column, int row, int count, const char* debris, int variants,
                         const char* centre) {
  const CellView& v = View(column, row);
  for (int i = 0; i < count; ++i) {
    const int p = Random(0, variants) + 1;
    const int m = Random(0, 10) + 1;
    view_->AddToPool(FieldPool::kEffect, Numbered(debris, p), Numbered("g_debris_lock_%1%", m),
                     v.pixelX, v.pixelY);
  }
  if (centre != nullptr) view_->AddToPool(FieldPool::kEffect, centre, "", v.pixelX, v.pixelY);
}

void _G_GAMEFIELD::BurstStone(int column, int row) {
  Burst(column, row, 40, "oskolok_kam_%1%", 6, nullptr);
  view_->PlaySound("g_stone_destroy");
}

void _G_GAMEFIELD::BurstLock(int column, int row) {
  Burst(column, row, 20, "oskolok_zam_%1%", 6, nullptr);
  view_->PlaySound("g_lock_destroy");
}

void _G_GAMEFIELD::BurstMonolith(int column, int row) {
  const int size = View(column, row).monolithHits;
  if (size < 0 || size > 2) return;
  if (size == 0)
    Burst(column, row, 27, "oskolok_mono_0_%1%", 13, "g_monolith_expl");
  else
    Burst(column, row, 36, size == 1 ? "oskolok_mono_1_%1%" : "oskolok_mono_2_%1%", 8, nullptr);
  const char* sound = size == 0 ? "g_monolith_1_destroy" : "g_monolith_2_destroy";
  if (Content(column, row).removalTimes[0] > 0 || heroPowerRunning) {
    view_->PlaySound(sound);
  } else if (monolithSoundCount < 3) {
    view_->PlaySound(sound);
    ++monolithSoundCount;
  }
}

void _G_GAMEFIELD::BurstMegaMonolith(int column, int row) {
  Burst(column, row, 27, "oskolok_megamono_%1%", 17, "g_monolith_expl");
  view_->PlaySound("g_megamonolith_destroy");
}

void _G_GAMEFIELD::BurstBlackChip(int column, int row) {
  Burst(column, row, 60, "oskolok_ch_f_%1%", 14, "g_blackchip_dis");
  view_->PlaySound("g_black_chip_destroy");
}

void _G_GAMEFIELD::ShowBlackChip(int column, int row, int quiet) {
  CellContent& c = Content(column, row);
  if (c.skin < 0 || c.skin > 14) {
    c.blackChip = false;
    return;
  }
  view_->LoadNode(column, row, FieldSlot::kElement, Numbered("element_bl_0_%1%", c.skin));
  view_->StartFx(column, row, FieldSlot::kElement, "ch_f_poyavlenie");
  if (quiet) return;
  const CellView& v = View(column, row);
  view_->AddToPool(FieldPool::kEffect, Numbered("ch_f_poyavl_rom_%1%", c.skin),
                   "ch_f_poyavlenie_rom", v.pixelX, v.pixelY);
  view_->PlaySound("g_black_chip_app");
}

void _G_GAMEFIELD::KnockOutChip(int column, int row) {
  CellView& v = View(column, row);
  const CellContent& c = Content(column, row);
  if (c.skin < 0) return;
  const std::string& node = FieldNames::FlyingChip(c.skin);
  if (v.scatterPending) {
    v.scatterPending = false;
    const int d = v.scatterDirection >= 0 && v.scatterDirection < 6 ? v.scatterDirection : 0;
    view_->AddToPool(FieldPool::kEffect, node, kScatterFx[d], v.pixelX, v.pixelY);
    return;
  }
  view_->AddToPool(FieldPool::kEffect, node, FieldNames::DropOff(Random(0, 8)), v.pixelX, v.pixelY);
}

}  // namespace tolvarin
