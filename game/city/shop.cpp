/*
 * Runs the building shop of the city map: a strip of slots with info cards, and the variant
 * buttons that fly out of a clicked slot. SetChapterPrices has to run before Build, which copies
 * the prices into the slots. SlotInput picks a slot and opens the shop, ShopInput starts a
 * construction or a close, and PurchaseStep or ClosingStep carries that on over the following
 * frames. Nodes and the current choice live in file-wide variables, while HudState carries the
 * flags by which the HUD decides which step to run.
 */
#include "game/city/shop.h"

#include <boost/format.hpp>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/geometry.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/unset.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/city/shop_model.h"
#include "game/profile/player_profile.h"
#include "game/story/guide.h"
#include "game/story/map_reel.h"
#include "game/trophies/trophy_tracker.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_animated_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::a3_shop {
namespace {

using map_shop::kSlots;
using map_shop::kVariants;
using qelt_engine::hgeVector;
using qelt_engine::NodeHandle;
using TextHandle = std::shared_ptr<qelt_engine::TextNode>;

const char* const kAreas = "a3_map";

// The slot's own nodes on top of what SlotView shows to others. slotPos is relative to the strip,
// while the card at coverPos has no parent and is drawn by Render. shopIcon and shopNoGoldNode are
// patterns that OpenShop clones and never hangs into a tree themselves.
struct Slot : SlotView {
  NodeHandle iconNode, shadowNode, highlightNode, doneNode, coverBackNode, textNoGold,
      costNoGoldHolderNode, reminderNode;
  TextHandle costNoGoldNode;
  bool pressed = false;
  hgeVector slotPos, coverPos;
  std::array<NodeHandle, kVariants> shopIcon;
  NodeHandle shopNoGoldNode;
};

// mainNode makes the flight between slot and shop; bodyNode and shadowNode inside it make the
// hover and press movements, so the two kinds of movement do not disturb each other. iconNode and
// noGoldNode are replaced at each opening.
struct Button : ButtonView {
  NodeHandle bodyNode, backNode, shadowNode, iconNode, noGoldNode, noGoldBackNode, highlightNode;
  TextHandle costNode, costNoGoldNode;
  bool pressed = false;
};

// The layout read by Build. The index into the arrays of three is the pose that MoveSlot and
// MoveButton take.
struct Places {
  std::array<hgeVector, 3> slotBack, slotShadow, shopBack, shopShadow;  // normal, hovered, pressed
  hgeVector shopIcon, buttonsStep;
  std::array<float, 4> descDpos{}, titleDpos{};
  int flyNominalLen = 0;
};

std::array<Slot, kSlots> g_slots;
std::array<Button, kVariants> g_buttons;
Places g_places;
// The choice, made up of this index, the building's name and g_flyOrigin, is written by a click in
// SlotInput. The shop, the purchase and the flight back read it, so it must not change until they
// are over.
int g_selectedSlot = 0;
std::string g_selectedBuild;
// The slot's screen position at the click. It is kept because OpenShop hides the strip, whose
// position may then no longer lead back to where the buttons came from.
hgeVector g_flyOrigin;
map_shop::CloseState g_close;
bool g_slotHovered = false;
// BuyVariant started a restoration that the completion has not yet booked.
bool g_purchaseStarted = false;

NodeHandle Load(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

// This helper and the ones below pass over null handles, so a node that could not be loaded is
// left out and callers need no test of their own.
void AddTo(const NodeHandle& parent, const NodeHandle& child) {
  if (parent && child) parent->AddChild(child, false);
}

void Fx(const NodeHandle& node, const char* fx) {
  if (node) node->StartFx(fx);
}

// The named effect restarted from where the node stands to the target.
void MoveTo(const NodeHandle& node, const char* fx, const hgeVector& to) {
  if (!node) return;
  // Taken before StartFx, so nothing the new effect does to the node can change the starting
  // point.
  const hgeVector from = node->GetPosition();
  node->StartFx(fx);
  if (node->GetFx()) node->GetFx()->Start(from.x, from.y, to.x, to.y);
}

void Visible(const NodeHandle& node, bool visible) {
  if (node) node->SetVisible(visible);
}

void Place(const NodeHandle& node, const hgeVector& at) {
  if (node) node->SetPosition(at.x, at.y, false);
}

hgeVector ReadPoint(const DataReader& point) { return hgeVector(point.Float(1), point.Float(2)); }

// The profile counts chapters from 0 and the data from 1: chapter 0 reads chapter_1. Reading is
// quiet because the callers test Exists themselves.
DataReader Chapter() {
  return DataReader::Global(GameLua(), "levels_levels", kGameDataFile)
      .Quiet()
      .Sub("chapter_" + std::to_string(CurrentProfile.chapter + 1));
}

DataReader EngineTexts() {
  return DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", kEngineDataFile);
}

void PlaySound(const char* name) { qelt_engine::Sound::Play(name, kUnset); }

// Both amounts are handed over because gold_draw trails gold while the HUD's counter is still
// moving.
bool Affordable(int price) {
  return map_shop::CanAfford(CurrentProfile.gold_draw, CurrentProfile.gold, price);
}

// The slot's screen position: the strip's plus the slot's own.
hgeVector SlotScreenPos(const Slot& slot, const NodeHandle& buyMain) {
  const hgeVector strip = buyMain ? buyMain->GetPosition() : hgeVector();
  return hgeVector(strip.x + slot.slotPos.x, strip.y + slot.slotPos.y);
}

void FlyRestart(Button& b, const char* fx, const hgeVector& from, const hgeVector& to) {
  if (!b.mainNode) return;
  b.mainNode->StartFx(fx);
  // Fetched after StartFx, since the effect to aim is the one just started and not the one the
  // node had before.
  const qelt_engine::FXHandle& effect = b.mainNode->GetFx();
  if (!effect) return;
  effect->Start(from.x, from.y, to.x, to.y);
  // The rate is worked out from this flight's own length against flyNominalLen, because slots lie
  // at different distances from the buttons' places.
  const int distance = IntDistanceF(from.x, from.y, to.x, to.y);
  effect->SetPause(100000.0f, map_shop::FlyRate(distance, g_places.flyNominalLen));
}

// Puts the slot's card together and lays it out. It reads name, cost, affordable and coverPos, so
// BuildSlot has to fill these first.
void BuildCard(Slot& slot, const DataReader& texts) {
  slot.coverNode = Load("empty");
  slot.coverBackNode = Load("a3_buy_icon_cover_back");
  slot.titleNode = qelt_engine::GetTextNode("nt_a3_slot_cover_title");
  slot.descNode = qelt_engine::GetTextNode("nt_a3_slot_cover_desc_" + slot.name);
  slot.costNode = qelt_engine::GetTextNode("nt_a3_slot_cover_cost");
  slot.costNoGoldNode = qelt_engine::GetTextNode("nt_a3_slot_cover_cost_nogold");
  slot.coverGoldNode = Load("a3_buy_icon_cover_gold");
  slot.textNoGold = Load("a3_slot_cover_text_nogold");
  slot.costNoGoldHolderNode = Load("n_a3_slot_cover_cost_nogold");
  slot.costNoGoldHolder = slot.costNoGoldHolderNode;
  slot.textNoGoldNode = slot.textNoGold;
  // The price for the no-gold case sits in a holder, so effects and placement act on the holder
  // and leave the text's own offset alone.
  AddTo(slot.costNoGoldHolderNode, slot.costNoGoldNode);
  for (const NodeHandle& child :
       {slot.coverBackNode, NodeHandle(slot.titleNode), NodeHandle(slot.descNode),
        NodeHandle(slot.costNode), slot.coverGoldNode, slot.costNoGoldHolderNode, slot.textNoGold})
    AddTo(slot.coverNode, child);
  Visible(slot.costNode, slot.affordable);
  Visible(slot.costNoGoldHolderNode, !slot.affordable);
  Visible(slot.textNoGold, !slot.affordable);
  // This is the text's resting effect. A refused click in SlotInput replaces it, and the next
  // hover sets it again.
  if (!slot.affordable) Fx(slot.textNoGold, "noalpha");
  Place(slot.coverNode, slot.coverPos);

  if (slot.titleNode) slot.titleNode->SetText(texts.Sub("build_restored_names").Text(slot.name));
  // No text is set on this node here; the slot's name in the node's name selects it. Its lines can
  // therefore be counted at once, for CardLayout to work out the vertical offsets.
  const int lines = slot.descNode ? slot.descNode->GetLineCount() : 0;
  const std::string cost =
      map_shop::CostRangeText(texts.Sub("a3_map").Text("buy_slot_cover_cost"), slot.cost);
  if (slot.costNode) slot.costNode->SetText(cost);
  if (slot.costNoGoldNode) slot.costNoGoldNode->SetText(cost);
  // Measured after SetText, because the offsets of the gold icon and the price depend on the width
  // of the new text.
  const float width = slot.costNode ? slot.costNode->GetTextWidth() : 0.0f;
  const map_shop::CardOffsets o =
      map_shop::CardLayout(lines, g_places.descDpos, g_places.titleDpos, width);
  // Moves a node relative to where it stands. That holds for nodes freshly loaded; a second run
  // over the same nodes would add the offsets again.
  const auto shift = [](const NodeHandle& node, float dx, float dy) {
    if (!node) return;
    const hgeVector at = node->GetPosition();
    node->SetPosition(at.x + dx, at.y + dy, false);
  };
  shift(slot.descNode, 0.0f, o.descDy);
  shift(slot.titleNode, 0.0f, o.titleDy);
  shift(slot.coverGoldNode, o.goldDx, 0.0f);
  shift(slot.costNode, o.costDx, 0.0f);
  // Comes after the shifts, so the no-gold price takes over the final place of the plain one.
  if (slot.costNode) Place(slot.costNoGoldHolderNode, slot.costNode->GetPosition());
}

// Fills one slot from the chapter's data and hangs it on the strip. The slot is emptied first, so
// no node or flag of an earlier Build survives. i counts from 0 and the tables from 1, hence i + 1
// in the reads.
void BuildSlot(int i, Slot& slot, const DataReader& open, const DataReader& table,
               const DataReader& texts, const NodeHandle& buyMain, map_hud::HudState& s) {
  slot = Slot();
  slot.name = open.Text(i + 1);
  slot.built = _M_BUILD_LIST::IsBuilt(slot.name);
  s.slotBuilt[static_cast<std::size_t>(i)] = slot.built;
  // The slot keeps its own copy of the prices, and everything in the shop asks this copy; a price
  // set in the building list later shows after the next Build.
  for (int j = 0; j < kVariants; ++j)
    slot.cost[static_cast<std::size_t>(j)] = _M_BUILD_LIST::GetCost(slot.name, j);
  slot.affordable = map_shop::SlotAffordable(slot.built, CurrentProfile.gold_draw,
                                             CurrentProfile.gold, slot.cost);
  const std::string shortName = _M_MAIN.GetBuildShortName(slot.name);
  slot.slotPos = ReadPoint(table.Sub("buy_slot_pos").Sub(i + 1));
  slot.coverPos = ReadPoint(table.Sub("buy_slot_cover_pos").Sub(i + 1));

  slot.slotNode = Load("a3_buy_icon_main");
  slot.iconNode = Load((boost::format("a3_icon_%1%_v3") % shortName).str());
  Place(slot.iconNode, hgeVector(0.0f, 2.0f));
  slot.noGoldCoverNode = Load("a3_buy_icon_nogold_cover");
  slot.backNode = Load("a3_buy_icon_back");
  slot.shadowNode = Load("a3_buy_icon_shadow");
  slot.highlightNode = Load("a3_buy_icon_cover");
  slot.doneNode = Load("a3_buy_icon_done");
  slot.doneAnimNode = qelt_engine::GetAnimNode("a3_buy_icon_done_anim");
  slot.doneCoverNode = Load("a3_buy_icon_done_cover");
  // These hang on backNode and so move along with the body on hover and press, while the shadow
  // beside it has positions of its own.
  for (const NodeHandle& child : {slot.iconNode, slot.noGoldCoverNode, slot.highlightNode,
                                  slot.doneCoverNode, slot.doneNode, slot.doneAnimNode})
    AddTo(slot.backNode, child);
  AddTo(slot.slotNode, slot.shadowNode);
  AddTo(slot.slotNode, slot.backNode);
  Place(slot.backNode, g_places.slotBack[0]);
  Place(slot.shadowNode, g_places.slotShadow[0]);

  Visible(slot.noGoldCoverNode, !slot.affordable);
  Fx(slot.highlightNode, "noalpha");
  // Kept still until MarkSlotDone switches it on. A building that already stood at Build therefore
  // shows its done mark without playing the animation.
  if (slot.doneAnimNode) {
    slot.doneAnimNode->SetVisible(false);
    slot.doneAnimNode->SetActive(false);
  }
  if (!slot.built) {
    Fx(slot.doneCoverNode, "noalpha");
    Fx(slot.doneNode, "noalpha");
  }
  Place(slot.slotNode, slot.slotPos);
  AddTo(buyMain, slot.slotNode);

  BuildCard(slot, texts);
  // Names count variants from 1, so k = 0 loads the icon ending in _v1. The strip itself shows the
  // _v3 icon.
  for (int k = 0; k < kVariants; ++k) {
    NodeHandle& icon = slot.shopIcon[static_cast<std::size_t>(k)];
    icon = Load((boost::format("a3_icon_%1%_v%2%") % shortName % (k + 1)).str());
    Place(icon, g_places.shopIcon);
  }
  slot.shopNoGoldNode = Load("a3_shop_nogold_cover");
}

// Loads just the parts that are the same for all buildings. The tree is put together by OpenShop,
// since the icon and the price depend on the chosen slot.
void BuildButtons() {
  for (Button& b : g_buttons) {
    b = Button();
    b.mainNode = Load("a3_shop_main");
    b.bodyNode = Load("empty");
    b.backNode = Load("a3_shop_back");
    b.noGoldBackNode = Load("a3_shop_nogold_back");
    b.shadowNode = Load("a3_shop_shadow");
    b.highlightNode = Load("a3_shop_cover");
    b.costNode = qelt_engine::GetTextNode("nt_a3_shop_cover_cost");
    b.costNoGoldNode = qelt_engine::GetTextNode("nt_a3_shop_cover_cost_nogold");
  }
}

// The hover and press movements of a slot's body and shadow.
void MoveSlot(Slot& slot, int pose) {
  MoveTo(slot.backNode, "a3_buy_icon_back_cover",
         g_places.slotBack[static_cast<std::size_t>(pose)]);
  MoveTo(slot.shadowNode, "a3_buy_icon_back_cover",
         g_places.slotShadow[static_cast<std::size_t>(pose)]);
}

void MoveButton(Button& b, int pose) {
  MoveTo(b.bodyNode, "a3_shop_back_cover", g_places.shopBack[static_cast<std::size_t>(pose)]);
  MoveTo(b.shadowNode, "a3_shop_back_cover", g_places.shopShadow[static_cast<std::size_t>(pose)]);
}

bool Finished(const NodeHandle& node) {
  // An animation that is not there has ended.
  return !node || !node->GetFx() || node->GetFx()->IsFinished();
}

}  // namespace

// Raises the prices of the chapter's buildings by a surcharge drawn from the gold in hand. It may
// be called again: a chapter that already has its prices is left as it is.
void SetChapterPrices() {
  const DataReader chapter = Chapter();
  if (!chapter.Exists()) {
    LogDataError(kGameDataFile,
                 "levels_levels.chapter_" + std::to_string(CurrentProfile.chapter + 1),
                 "chapter table missing: the shop offers no buildings");
    return;
  }
  const DataReader open = chapter.Sub("build_open");
  const std::string first = open.Text(1);
  const std::size_t at = static_cast<std::size_t>(_M_BUILD_LIST::IndexOf(first));
  // A non-zero first price of the chapter's first building means the prices are set. Without this
  // return a later call would work out a new surcharge from the gold of that moment. An index of
  // -1 becomes a huge value in the cast above and fails the size test, so nothing is read out of
  // range.
  if (at < CurrentProfile.build_need_res_gold.size() &&
      CurrentProfile.build_need_res_gold[at][0] != 0)
    return;
  // Worked out once before the loop, so all slots are given the same amount.
  const int surcharge = map_shop::Surcharge(CurrentProfile.gold, chapter.Int("gold_nominal"));
  for (int i = 1; i <= kSlots; ++i) {
    const std::string name = open.Text(i);
    map_shop::Prices base{};
    for (int j = 0; j < kVariants; ++j)
      base[static_cast<std::size_t>(j)] = _M_BUILD_LIST::GetCost(name, j);
    const map_shop::Prices prices = map_shop::AddSurcharge(base, surcharge);
    _M_BUILD_LIST::SetCosts(name, prices[0], prices[1], prices[2]);
  }
}

// Judges the slots anew after the gold has changed and updates the cover on the strip; the cards
// are left to RefreshSlotCovers.
void RefreshSlotNoGold() {
  for (Slot& slot : g_slots) {
    slot.affordable = map_shop::SlotAffordable(slot.built, CurrentProfile.gold_draw,
                                               CurrentProfile.gold, slot.cost);
    Visible(slot.noGoldCoverNode, !slot.affordable);
  }
}

void RefreshSlotCovers() {
  for (Slot& slot : g_slots) {
    // The price asked is that of the first variant, the same one FirstAffordableSlot asks. A built
    // slot keeps the answer it had.
    if (!slot.built) slot.affordable = Affordable(slot.cost[0]);
    Visible(slot.costNode, slot.affordable);
    Visible(slot.costNoGoldHolderNode, !slot.affordable);
    Visible(slot.textNoGold, !slot.affordable);
    if (!slot.affordable) Fx(slot.textNoGold, "noalpha");
  }
}

// Turns the HUD over to the shop: hides the panels, fits the buttons to the chosen slot and sends
// them flying. A panelMode of 1 leads the input to ShopInput, but shopArriving holds it back until
// Render finds that the buttons have landed.
void OpenShop(map_hud::HudState& s) {
  for (const char* panel : {"menu", "view", "play", "buy"}) _A3_MAP::HidePanel(panel);
  const bool house = g_selectedBuild == map_shop::kFirstHouse;
  if (!house) _A3_MAP::ShowPanel("back");
  s.panelMode = 1;
  // Slots get no input while the shop is open, so the pointer's leaving would go unnoticed. The
  // hover is ended here, or the slot would still count as hovered when the strip comes back.
  for (Slot& slot : g_slots) {
    slot.hover = false;
    Fx(slot.highlightNode, "noalpha");
  }
  s.shopArriving = true;
  const Slot& slot = g_slots[static_cast<std::size_t>(g_selectedSlot)];
  const platform::hgeVector shop = _M_BUILD_LIST::GetShopPos(g_selectedBuild);
  // The first button's goal; each further one lies one buttonsStep on. From (400, 300) with a step
  // of (90, 0) the second button lands at (490, 300) and the third at (580, 300).
  hgeVector pos(shop.x, shop.y);
  const DataReader texts = EngineTexts();
  for (int k = 0; k < kVariants; ++k) {
    Button& b = g_buttons[static_cast<std::size_t>(k)];
    b.price = slot.cost[static_cast<std::size_t>(k)];
    b.affordable = Affordable(b.price);
    const NodeHandle& icon = slot.shopIcon[static_cast<std::size_t>(k)];
    // A clone is hung into the button, so the slot keeps its pattern for the next opening.
    b.iconNode = icon ? icon->CloneTree(true) : NodeHandle();
    b.noGoldNode = slot.shopNoGoldNode ? slot.shopNoGoldNode->CloneTree(true) : NodeHandle();
    // The buttons are used again at each opening. Without this the icon and cover of the building
    // shown last would stay in the tree under the new ones.
    if (b.mainNode) b.mainNode->RemoveAllChildren(false);
    if (b.bodyNode) b.bodyNode->RemoveAllChildren(false);
    for (const NodeHandle& child :
         {b.backNode, b.noGoldBackNode, b.iconNode, b.noGoldNode, b.highlightNode})
      AddTo(b.bodyNode, child);
    b.hover = false;
    b.pressed = false;
    Fx(b.highlightNode, "noalpha");
    Visible(b.noGoldNode, !b.affordable);
    Visible(b.noGoldBackNode, !b.affordable);
    const std::string price = map_shop::PriceText("%1%", b.price);
    if (b.costNode) b.costNode->SetText(price);
    if (b.costNoGoldNode) b.costNoGoldNode->SetText(price);
    Visible(b.costNode, b.affordable);
    Visible(b.costNoGoldNode, !b.affordable);
    AddTo(b.bodyNode, b.costNode);
    AddTo(b.bodyNode, b.costNoGoldNode);
    AddTo(b.mainNode, b.shadowNode);
    AddTo(b.mainNode, b.bodyNode);
    // Takes off a movement left from the last opening, which could otherwise carry the part away
    // from the place set next.
    Fx(b.bodyNode, "nofx");
    Fx(b.shadowNode, "nofx");
    Place(b.bodyNode, g_places.shopBack[0]);
    Place(b.shadowNode, g_places.shopShadow[0]);
    FlyRestart(b, "a3_shop_button_fly_show", g_flyOrigin, pos);
    pos.x += g_places.buttonsStep.x;
    pos.y += g_places.buttonsStep.y;
  }
  // The bubbles fly over the map: what is said there goes, and the guide's word on them follows.
  _M_MAIN.CloseSpeechWindows();
  // The flag goes with the call: RunInput enables the map again once panelMode is 0 and the
  // pointer is off the HUD, but just if hoverDisabledMap is set.
  _M_MAIN.Disable();
  s.hoverDisabledMap = true;
  if (!house) _M_EDIP::OnMapEvent("bvariant", false);
  PlaySound("a3_buy_fly");
}

// Starts the construction and nothing more; the slot is marked and the panels return through
// PurchaseStep when the building is done. Until then s.buying keeps the HUD's input shut.
void BuyVariant(map_hud::HudState& s, int variant) {
  s.buying = true;
  g_purchaseStarted = true;
  _M_BUILD_LIST::StartConstruction(g_selectedBuild, variant);
  _A3_MAP::HidePanel("back");
  _A3_MAP::HidePanel("gold");
  for (Button& b : g_buttons) Fx(b.mainNode, "a2_shop_button_dis");
}

// Sends the buttons back to the clicked slot from wherever they stand. g_close holds the timing,
// and shopClosing tells the HUD to run ClosingStep and to take no input meanwhile.
void CloseShop(map_hud::HudState& s) {
  map_shop::StartClose(g_close);
  s.shopClosing = true;
  for (Button& b : g_buttons) {
    const hgeVector from = b.mainNode ? b.mainNode->GetPosition() : hgeVector();
    FlyRestart(b, "a3_shop_button_fly_hide", from, g_flyOrigin);
  }
  PlaySound("a3_buy_return");
}

// Reads the layout and creates the slots and buttons for the profile's current chapter, hanging
// the slots on buyMain. It can be called again for another chapter, since places, slots and
// buttons are all replaced.
void Build(map_hud::HudState& s, const NodeHandle& buyMain) {
  const DataReader table = DataReader::Global(GameLua(), "a3_map", kGameDataFile).Quiet();
  Places& p = g_places;
  p = Places();
  // The order gives the pose index: n is 0, c is 1 and p is 2.
  const char* const poses[3] = {"n", "c", "p"};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string pose = poses[i];
    p.slotBack[i] = ReadPoint(table.Sub("slot_back_pos_" + pose));
    p.slotShadow[i] = ReadPoint(table.Sub("slot_shadow_pos_" + pose));
    p.shopBack[i] = ReadPoint(table.Sub("shop_back_pos_" + pose));
    p.shopShadow[i] = ReadPoint(table.Sub("shop_shadow_pos_" + pose));
  }
  p.shopIcon = ReadPoint(table.Sub("shop_build_icon_pos"));
  p.buttonsStep = ReadPoint(table.Sub("shop_buttons_dpos"));
  for (int n = 0; n < 4; ++n) {
    p.descDpos[static_cast<std::size_t>(n)] = table.Sub("buy_slot_cover_desc_dpos").Float(n + 1);
    p.titleDpos[static_cast<std::size_t>(n)] = table.Sub("buy_slot_cover_title_dpos").Float(n + 1);
  }
  p.flyNominalLen = table.Int("fly_nominal_len");

  const DataReader chapter = Chapter();
  const DataReader texts = EngineTexts();
  const DataReader open = chapter.Sub("build_open");
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = g_slots[static_cast<std::size_t>(i)];
    if (chapter.Exists()) {
      BuildSlot(i, slot, open, table, texts, buyMain, s);
      continue;
    }
    // No chapter table (said by SetChapterPrices): an empty slot with nothing to buy.
    slot = Slot();
    // Counting as built makes SlotInput and FirstAffordableSlot pass the slot over, and the copy
    // in slotBuilt does the same for FirstUnbuiltSlot.
    slot.built = true;
    slot.affordable = true;
    s.slotBuilt[static_cast<std::size_t>(i)] = true;
  }
  BuildButtons();
  g_close = map_shop::CloseState();
  g_slotHovered = false;
}

bool SlotHovered() { return g_slotHovered; }

// Follows the pointer over the strip. Each slot remembers hover and pressed, so sounds and effects
// start on a change and are not restarted on each frame.
void SlotInput(map_hud::HudState& s, const NodeHandle& buyMain) {
  // Rebuilt on each call. The HUD asks for it later in the same frame, since no idle time is
  // counted over a slot.
  g_slotHovered = false;
  const bool held = KeyClick.IsDown();
  const bool released = KeyClick.IsReleased();
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = g_slots[static_cast<std::size_t>(i)];
    if (!s.buttonFilter.empty() && s.buttonFilter != map_shop::SlotFilterName(i)) continue;
    if (slot.built) continue;
    const hgeVector at = SlotScreenPos(slot, buyMain);
    const bool on = TestMouseIntersectF(kAreas, "buy_slot", at.x, at.y);
    if (on) {
      g_slotHovered = true;
      SetFrameCursor("cursor_hand");
      if (slot.affordable && s.reminderOnSlot && s.reminderSlot == i) s.targetHovered = true;
      if (!slot.hover) {
        slot.hover = true;
        // A slot the gold does not cover still shows its card with the price, but neither lights
        // up nor moves.
        if (slot.affordable) {
          PlaySound("menu_cover");
          Fx(slot.highlightNode, "a3_slot_cover");
          MoveSlot(slot, 1);
        }
        slot.coverShown = true;
        Fx(slot.coverNode, "a3_slot_cover_app");
        if (!slot.affordable) {
          // Clears what an earlier refused click may have left on the card.
          Fx(slot.coverGoldNode, "nofx");
          Fx(slot.costNoGoldHolderNode, "nofx");
          Fx(slot.textNoGold, "noalpha");
        }
      }
      if (slot.affordable) {
        // Just the held state is looked at, so a pointer arriving with the button already down
        // presses the slot too.
        if (held && !slot.pressed) {
          slot.pressed = true;
          MoveSlot(slot, 2);
        } else if (!held && slot.pressed) {
          slot.pressed = false;
          MoveSlot(slot, 0);
        }
      }
      if (released) {
        if (slot.affordable) {
          PlaySound("menu_up");
          Fx(slot.coverNode, "a3_slot_cover_dis");
          // The choice and the origin have to be stored before OpenShop, which reads all three.
          g_selectedBuild = slot.name;
          g_selectedSlot = i;
          g_flyOrigin = at;
          if (IsScreenOpen(ScreenId::MapReel)) _A30_REEL::Continue();
          OpenShop(s);
          // The shop is open now, so the remaining slots must not react to the same release.
          return;
        }
        Fx(slot.coverGoldNode, "a3_slot_cost_nogold_effect");
        Fx(slot.costNoGoldHolderNode, "a3_slot_cost_nogold_effect");
        Fx(slot.textNoGold, "a3_slot_text_nogold_effect");
        PlaySound("a3_buy_click_nomoney");
      }
    } else if (slot.hover) {
      // Leaving drops a press without a click. The single move to pose 0 below undoes hover and
      // press together.
      slot.hover = false;
      slot.pressed = false;
      if (slot.affordable) {
        Fx(slot.highlightNode, "a3_slot_uncover");
        MoveSlot(slot, 0);
      }
      // coverShown stays set, so Render goes on drawing the card while it disappears and clears
      // the flag at the end.
      Fx(slot.coverNode, "a3_slot_cover_dis");
    }
  }
}

// Handles the variant buttons and the click beside them. A filter of "buy" lets all the buttons
// through at once, unlike the strip, where each slot has a filter name of its own.
void ShopInput(map_hud::HudState& s) {
  if (!s.buttonFilter.empty() && s.buttonFilter != "buy") return;
  const bool held = KeyClick.IsDown();
  const bool released = KeyClick.IsReleased();
  bool anyHovered = false;
  bool previewStarted = false;
  for (int k = 0; k < kVariants; ++k) {
    Button& b = g_buttons[static_cast<std::size_t>(k)];
    const hgeVector at = b.mainNode ? b.mainNode->GetPosition() : hgeVector();
    const bool on = TestMouseIntersectF(kAreas, "shop_slot", at.x, at.y);
    if (on) {
      anyHovered = true;
      if (b.affordable) SetFrameCursor("cursor_hand");
      if (!b.hover) {
        b.hover = true;
        // The preview is shown for any variant, also one the gold does not cover.
        _M_BUILD_LIST::ShowPreview(g_selectedBuild, k);
        previewStarted = true;
        if (b.affordable) {
          PlaySound("menu_cover");
          Fx(b.highlightNode, "a3_slot_cover");
          MoveButton(b, 1);
        }
      }
      if (b.affordable) {
        if (held && !b.pressed) {
          b.pressed = true;
          MoveButton(b, 2);
        } else if (!held && b.pressed) {
          b.pressed = false;
          MoveButton(b, 0);
        }
      }
      if (released && b.affordable) {
        PlaySound("menu_up");
        // The preview is taken away before the construction of the same building starts.
        _M_BUILD_LIST::HidePreview(g_selectedBuild);
        BuyVariant(s, k);
        if (IsScreenOpen(ScreenId::MapReel)) _A30_REEL::Finish();
        // Returns ahead of the test for a click outside, so one release cannot both buy and close.
        return;
      }
    } else if (b.hover) {
      b.hover = false;
      b.pressed = false;
      // The preview belongs to the building, not to the button. When the pointer jumps from button
      // 1 to button 0 within a frame, button 0 shows its preview first, and hiding it for button 1
      // would wipe out the new one. In the other direction button 0 hides first and button 1 then
      // shows.
      if (!previewStarted) _M_BUILD_LIST::HidePreview(g_selectedBuild);
      if (b.affordable) {
        Fx(b.highlightNode, "a3_slot_uncover");
        MoveButton(b, 0);
      }
    }
  }
  // anyHovered also counts buttons the gold does not cover, so a release on one of them can be
  // told from a release beside the buttons.
  if (map_shop::OutsideClickCloses(s.reelRunning, anyHovered, s.shopClosing, released))
    CloseShop(s);
}

// Advances the close by one frame and acts at its two marks. The panels come back first; panelMode
// changes at the second mark, so until then Render keeps drawing the buttons on their way back.
void ClosingStep(map_hud::HudState& s) {
  switch (map_shop::AdvanceClose(g_close, qelt_engine::GetFrameDeltaMs())) {
    case map_shop::CloseStep::kNone: break;
    case map_shop::CloseStep::kPanelsBack:
      for (const char* panel : {"menu", "view", "play", "buy"}) _A3_MAP::ShowPanel(panel);
      _A3_MAP::HidePanel("back");
      PlaySound("menu_show");
      break;
    case map_shop::CloseStep::kClosed:
      s.panelMode = 0;
      _M_MAIN.Disable();
      s.hoverDisabledMap = true;
      // The guide is interrupted first and then chooses anew, now that panelMode says the shop is
      // gone.
      _M_EDIP::Interrupt();
      _M_EDIP::ChooseBehaviour();
      break;
  }
  // Copied on each step, so the flag falls in the very frame the close ends; until then RunUpdate
  // stops before the gold counter.
  s.shopClosing = g_close.closing;
}

namespace {

// Lends CompletePurchase the shop's nodes, the HUD's state and the profile. The object lives for
// one call of PurchaseStep and holds just a reference to the HudState.
class ShopSteps final : public map_shop::ShopPort {
 public:
  explicit ShopSteps(map_hud::HudState& s) : s_(s) {}
  void Restore(const std::string& name) override { _M_BUILD_LIST::Restore(name); }
  void HoldGold() override { map_hud::HoldGold(s_.gold); }
  void ShowPanelsBack() override {
    for (const char* panel : {"menu", "view", "play", "buy", "gold"}) _A3_MAP::ShowPanel(panel);
    PlaySound("menu_show");
    // Gives the input back to the strip and stops Render from drawing the variant buttons.
    s_.panelMode = 0;
  }
  void MarkSlotDone(int i) override {
    Slot& slot = g_slots[static_cast<std::size_t>(i)];
    slot.built = true;
    // The two flags have to agree: SlotInput reads the slot's own, while FirstUnbuiltSlot works on
    // the HUD's.
    s_.slotBuilt[static_cast<std::size_t>(i)] = true;
    Fx(slot.doneCoverNode, "nofx");
    if (slot.doneAnimNode) {
      slot.doneAnimNode->SetVisible(true);
      slot.doneAnimNode->SetActive(true);
    }
    // The gold is paid while the counter still holds: the other slots ask the new gold now.
    RefreshSlotNoGold();
    RefreshSlotCovers();
  }
  void UpdateReminderAndPlay() override {
    _A3_MAP::UpdateReminder();
    _A3_MAP::UpdatePlayButton();
  }
  void CountContract() override {
    ++CurrentProfile.stat_build_contract;
    _TROPHY_AGENT::Check(_TROPHY_AGENT::kBuildContract);
  }
  // Leaves the save point with the map's state, to come due after ms. There is room for one: a
  // second request replaces the name and starts the timer afresh.
  void DeferSavePoint(const std::string& name, int ms) override {
    city_map::MapState& map = _M_MAIN.state;
    map.pendingSavePoint = true;
    map.pendingSavePointTimer.Start(ms);
    map.pendingSavePointName = name;
  }

 private:
  map_hud::HudState& s_;
};

}  // namespace

// Called on each frame of a purchase and does nothing until the construction has ended.
void PurchaseStep(map_hud::HudState& s) {
  if (!g_purchaseStarted || _M_BUILD_LIST::IsConstructing(g_selectedBuild)) return;
  // Cleared before the booking, so the completion runs once even if this step is called again.
  g_purchaseStarted = false;
  ShopSteps steps(s);
  map_shop::CompletePurchase(s.buying, g_selectedSlot, g_selectedBuild, steps);
}

// Draws the cards and, with the shop open, the buttons. It also drives the state: an effect's end
// is noticed here, right after the node was updated. The cards come before the panelMode test, so
// the clicked slot's card can still fade out over the opening shop.
void Render(map_hud::HudState& s) {
  for (Slot& slot : g_slots) {
    if (!slot.coverShown || !slot.coverNode) continue;
    qelt_engine::UpdateAndDrawTree(slot.coverNode);
    if (Finished(slot.coverNode)) slot.coverShown = false;
  }
  if (s.panelMode != 1) return;
  std::array<bool, kVariants> landed{};
  for (int k = 0; k < kVariants; ++k) {
    const Button& b = g_buttons[static_cast<std::size_t>(k)];
    if (b.mainNode) qelt_engine::UpdateAndDrawTree(b.mainNode);
    landed[static_cast<std::size_t>(k)] = Finished(b.mainNode);
  }
  // Ends the arrival, and with it the block on ShopInput. Finished answers true for a missing
  // button, so one that failed to load cannot hold the shop up.
  if (s.shopArriving && map_shop::ButtonsLanded(landed)) s.shopArriving = false;
}

int FirstAffordableSlot() {
  for (int i = 0; i < kSlots; ++i) {
    const Slot& slot = g_slots[static_cast<std::size_t>(i)];
    // After Reset the slots are empty but not marked as built; the slotNode test keeps them from
    // being offered.
    if (!slot.built && slot.slotNode && Affordable(slot.cost[0])) return i;
  }
  return -1;
}

const NodeHandle& SlotReminder(int slot) {
  // The mask keeps the index within 0 to 3 by wrapping: 4 gives slot 0 and -1 gives slot 3, so a
  // caller must not pass the -1 that means no slot.
  return g_slots[static_cast<std::size_t>(slot & 3)].reminderNode;
}

// Moves the reminder to one slot. It is first taken off all of them, so at most one slot carries
// it, and a slot of -1 or a null node just removes it. The slot gets a clone, which leaves the
// caller's node unattached.
void PlaceReminder(int slot, const NodeHandle& reminder) {
  for (Slot& each : g_slots) {
    if (each.backNode && each.reminderNode) each.backNode->RemoveChild(each.reminderNode, false);
    each.reminderNode.reset();
  }
  if (slot < 0 || slot >= kSlots || !reminder) return;
  Slot& target = g_slots[static_cast<std::size_t>(slot)];
  target.reminderNode = reminder->CloneTree(true);
  AddTo(target.backNode, target.reminderNode);
}

// Lets go of all nodes and forgets the choice, the close and a started purchase. The HudState is
// not touched, and Build has to run before the shop can be used again.
void Reset() {
  g_slots = {};
  g_buttons = {};
  g_places = Places();
  g_selectedSlot = 0;
  g_selectedBuild.clear();
  g_flyOrigin = hgeVector();
  g_close = map_shop::CloseState();
  g_slotHovered = false;
  g_purchaseStarted = false;
}

const SlotView& SlotForTests(int slot) { return g_slots[static_cast<std::size_t>(slot & 3)]; }
const ButtonView& ButtonForTests(int k) {
  // An index outside 0 to 2 falls back to the first button and does not wrap as the slots' index
  // does.
  return g_buttons[static_cast<std::size_t>(k < 0 || k > 2 ? 0 : k)];
}
int SelectedSlotForTests() { return g_selectedSlot; }
bool ClosingForTests() { return g_close.closing; }

}  // namespace tolvarin::a3_shop
