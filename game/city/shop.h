// The map HUD's building shop: the four build slots of the buy strip with their hover cards, the
// three variant buttons that fly out of a clicked slot to the building's place on the map, and a
// purchase from the click to the completed restoration. Its rules are a3_shop_model; the HUD
// (a3_map) runs these steps at the points of its frame.
//
// Rules easy to break:
// - Prices are fixed once per chapter (the first visit) and kept in the profile.
// - A slot or button the player cannot afford shows that it cannot, and takes no click.
// - The variant buttons take input only once all three have landed.
#pragma once

#include <array>
#include <string>

#include "game/city/map_hud_model.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::a3_shop {

// First step of the HUD's Build: the chapter's surcharge on its four buildings' prices.
void SetChapterPrices();
void RefreshSlotNoGold();
void RefreshSlotCovers();
void OpenShop(map_hud::HudState& s);
void BuyVariant(map_hud::HudState& s, int variant);
void CloseShop(map_hud::HudState& s);

// The slots' and buttons' nodes under the buy strip.
void Build(map_hud::HudState& s, const qelt_engine::NodeHandle& buyMain);
bool SlotHovered();
void SlotInput(map_hud::HudState& s, const qelt_engine::NodeHandle& buyMain);
void ShopInput(map_hud::HudState& s);
void ClosingStep(map_hud::HudState& s);
void PurchaseStep(map_hud::HudState& s);
void Render(map_hud::HudState& s);
// The first slot whose building does not stand and which the player can afford; -1 for none.
int FirstAffordableSlot();
// A fresh copy of the reminder on that slot, and none on the others (slot -1: on none).
void PlaceReminder(int slot, const qelt_engine::NodeHandle& reminder);
// The reminder's copy on its slot, for the show and hide effects.
const qelt_engine::NodeHandle& SlotReminder(int slot);
void Reset();

// For tests.
struct SlotView {
  std::string name;
  bool built = false;
  bool affordable = false;
  bool hover = false;
  bool coverShown = false;
  std::array<int, 3> cost{};
  qelt_engine::NodeHandle slotNode, backNode, noGoldCoverNode, coverNode, coverGoldNode,
      costNoGoldHolder, textNoGoldNode, doneAnimNode, doneCoverNode;
  std::shared_ptr<qelt_engine::TextNode> titleNode, descNode, costNode;
};
struct ButtonView {
  int price = 0;
  bool affordable = false;
  bool hover = false;
  qelt_engine::NodeHandle mainNode;
};
const SlotView& SlotForTests(int slot);
const ButtonView& ButtonForTests(int k);
int SelectedSlotForTests();
bool ClosingForTests();

}  // namespace tolvarin::a3_shop
