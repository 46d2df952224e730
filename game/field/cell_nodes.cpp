/*
 * Turns a cell's state into the name of the node to load for its element, tile layers, lock or
 * monolith. ElementNodeName tests the kinds in a fixed order and hands gems to GemName, while
 * MonolithNodeName builds on HitMonolithNodeName. No function keeps state between calls. An empty
 * result means that no name fits, but MonolithNodeName turns it into "empty".
 */
#include "game/field/cell_nodes.h"

#include <boost/format.hpp>

#include "game/field/node_names.h"

namespace tolvarin {
namespace {

std::string Numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

std::string GemName(const _G_GAMEFIELD::CellContent& c, const GemNaming& gems) {
  if (gems.castle) return "g_laureal_gf";
  if (gems.crash) {
    const int i = c.gemNumber;
    // A number outside the crash list gives no name instead of reading past its end.
    return i >= 0 && i < static_cast<int>(gems.crashParts.size()) ? gems.crashParts[i]
                                                                  : std::string();
  }
  return Numbered(gems.firstLevel ? "gem_a_%1%" : "gem_%1%", c.gemNumber);
}

}  // namespace

std::string ElementNodeName(const _G_GAMEFIELD::CellContent& c, const GemNaming& gems) {
  // The skin is tested before the kind, so content with a skin of 0 or more gets a chip picture
  // whatever its kind.
  if (c.skin >= 0) return FieldNames::Chip(c.skin);
  const int k = c.kind;
  if (k == kKindStone) return Numbered("kamen_%1%", c.stoneVariant);
  if (k == kKindGem) return GemName(c, gems);
  if (k == kKindTime) return "time";
  if (k == 16) return "ochki";
  // Names count from 0 here: kind 11 gives "izumrud_1".
  if (k >= 10 && k <= 12) return Numbered("izumrud_%1%", k - 10);
  if (k == kKindMagnet) return "bon_magnit";
  if (k == kKindDestroy) return "bon_unichtoj";
  if (k >= kKindLineFirst && k <= kKindLineFirst + 4) return Numbered("bon_%1%", k - 26);
  if (k == kKindCoin) return "moneta";
  if (k == kKindCoinBundle) return "moneta_sv";
  if (k == kKindBomb) return "bomba";
  if (k == kKindMegaBomb) return "bomba_mega";
  if (k == kKindChest) return "sunduk";
  if (k == kKindCombo) return "kombo";
  if (k == kKindKey) return Numbered("klyuch_%1%", c.keyDoorType);
  if (k == kKindDoor) return Numbered("dver_%1%", c.keyDoorType);
  if (k == kKindTrigger) return Numbered("triger_%1%", c.triggerColour);
  if (k == kKindPortEntrance) return Numbered("port_zakrit_%1%", c.portId);
  if (k == kKindPortExit) return Numbered("port_vihod_%1%", c.portId);
  return std::string();
}

std::string TileNodeName(int layers) { return Numbered("tile_%1%", layers); }

// Names count from 0 but locks from 1: two locks give "zamok_1". Zero locks would give "zamok_-1",
// so the caller must have a locked cell.
std::string LockNodeName(int lockCount) { return Numbered("zamok_%1%", lockCount - 1); }

std::string MonolithNodeName(const _G_GAMEFIELD::CellView& v, int hiddenElement) {
  if (v.monolithHits < 0) return "empty";
  if (v.megaMonolith) return "monolit_mega";
  const std::string name = HitMonolithNodeName(v, hiddenElement);
  return name.empty() ? "empty" : name;
}

std::string HitMonolithNodeName(const _G_GAMEFIELD::CellView& v, int hiddenElement) {
  // Sizes above 2 have no picture of their own: the level data gives 0..2.
  if (v.monolithHits < 0 || v.monolithHits > 2) return std::string();
  return (boost::format("monolit_%1%_%2%") % v.monolithHits % hiddenElement).str();
}

}  // namespace tolvarin
