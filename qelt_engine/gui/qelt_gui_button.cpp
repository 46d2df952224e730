/*
 * Builds the button's node trees and turns mouse events into changes of look, FX and callbacks.
 * The constructor hangs the normal and covered parts on four carriers in one container and the
 * pressed parts in another, then brings everything to rest through ResetVisuals. After that the
 * cover hook starts one set of FX, Process starts the opposite set once the mouse has gone, and
 * the down and up hooks switch containers and run the callbacks. press_state_ links the down, up
 * and uncover hooks, and cover_fx_pending_ links the cover hook to Process.
 */
#include "qelt_engine/gui/qelt_gui_button.h"

#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace qelt_engine {
namespace Gui {
namespace {

constexpr int kTextNodeType = 4;
constexpr float kUnset = -1000.0f;

// The local z of each carrier, in carrier order, and of the pressed look.
constexpr float kCarrierZ[4] = {0.0f, 0.02f, 0.01f, 0.03f};
constexpr float kPressedVisualZ = 0.04f;
constexpr float kPressedTextZ = 0.05f;

// The entry's keys of the eight FX, in the order of Button::fx_names_.
const char* const kFxKeys[8] = {
    "fx_normal_cover",   "fx_txt_normal_cover",   "fx_cover_cover",   "fx_txt_cover_cover",
    "fx_normal_uncover", "fx_txt_normal_uncover", "fx_cover_uncover", "fx_txt_cover_uncover",
};

// The node factory makes every type-4 load a text node, loaded or not.
std::shared_ptr<TextNode> LoadText(const std::string& name) {
  // A failed cast yields null, and the fallback node lets callers use the result unchecked.
  std::shared_ptr<TextNode> text = std::dynamic_pointer_cast<TextNode>(
      NodeFactory::Instance().LoadTypedNode(kTextNodeType, name));
  return text ? text : std::make_shared<TextNode>();
}

// A copy is called, so a callback may replace or clear the one it was called from.
void CallIfSet(const Button::Callback& callback, Button& button) {
  if (!callback) return;
  const Button::Callback call = callback;
  call(button);
}

}  // namespace

Button::Button(const Lua::StackValue& entry) : Element(entry) {
  NodeFactory& factory = NodeFactory::Instance();
  normal_container_ = Node::CreateEmpty();
  pressed_container_ = Node::CreateEmpty();
  for (int i = 0; i < 4; ++i) {
    carriers_[i] = factory.CreateNode(0);
    // By z, both visuals come before both texts: the cover visual, though third in carrier order,
    // sits at 0.01, between the normal visual at 0 and the normal text at 0.02.
    carriers_[i]->SetZ(kCarrierZ[i]);
    normal_container_->AddChild(carriers_[i], true);
  }

  const std::string constant = entry["constant_node"].ToString();
  // Added to the button itself and not to a container, so switching between the normal and pressed
  // looks leaves it alone.
  if (!constant.empty()) AddChild(factory.LoadNamedNode(constant), true);

  carriers_[kNormalVisual]->AddChild(factory.LoadNamedNode(entry["normal_visual"].ToString()),
                                     true);
  carriers_[kCoverVisual]->AddChild(factory.LoadNamedNode(entry["cover_visual"].ToString()), true);

  normal_text_ = LoadText(entry["normal_text"].ToString());
  carriers_[kNormalText]->AddChild(normal_text_, true);
  cover_text_ = LoadText(entry["cover_text"].ToString());
  carriers_[kCoverText]->AddChild(cover_text_, true);

  const NodeHandle pressed_visual = factory.LoadNamedNode(entry["pressed_visual"].ToString());
  pressed_visual->SetZ(kPressedVisualZ);
  pressed_container_->AddChild(pressed_visual, true);
  pressed_text_ = LoadText(entry["pressed_text"].ToString());
  pressed_text_->SetZ(kPressedTextZ);
  pressed_container_->AddChild(pressed_text_, true);

  for (int i = 0; i < 8; ++i) fx_names_[i] = entry[kFxKeys[i]].ToString();

  // Also when empty: an entry without "text" clears what the text nodes' own descriptions gave.
  SetText(entry["text"].ToString());

  AddChild(pressed_container_, true);
  AddChild(normal_container_, true);
  // Has to come after the carriers, both containers and the FX names are set up, as it uses all of
  // them.
  ResetVisuals();
}

Button::~Button() = default;

void Button::SetText(const std::string& text) {
  normal_text_->SetText(text);
  cover_text_->SetText(text);
  pressed_text_->SetText(text);
}

void Button::ResetVisuals() {
  // Indices 0 to 3 are the cover FX. They are started before being stopped so that each carrier
  // takes on its opening values.
  for (int i = 0; i < 4; ++i) carriers_[i]->StartFx(fx_names_[i]);
  for (const NodeHandle& carrier : carriers_)
    if (carrier->GetFx()) carrier->GetFx()->Stop();
  press_state_ = 1;
  // Otherwise the next Process could play the uncover FX for a hover that has just been reset.
  cover_fx_pending_ = false;
  ShowPressedLook(false);
}

void Button::LoadCarrierFx(int first) {
  for (int i = 0; i < 4; ++i) {
    const FXHandle& fx = carriers_[i]->GetFx();
    // first is 0 for the cover set or 4 for the uncover set; with 4, carrier 2 gets name 6,
    // "fx_cover_uncover". A carrier without an FX is passed over.
    if (fx) fx->LoadByName(fx_names_[first + i], kUnset, kUnset, kUnset, kUnset);
  }
}

void Button::ShowPressedLook(bool pressed) {
  pressed_container_->SetVisible(pressed);
  normal_container_->SetVisible(!pressed);
}

bool Button::Process() {
  // The flag makes the uncover FX start once per hover and not on every frame the mouse is
  // elsewhere.
  if (!IsCovered() && cover_fx_pending_) {
    LoadCarrierFx(4);
    cover_fx_pending_ = false;
  }
  if (IsCovered()) SetButtonCovered(true);
  return IsCovered();
}

void Button::OnCoverHook() {
  LoadCarrierFx(0);
  cover_fx_pending_ = true;
}

void Button::OnUncoverHook() {
  if (press_state_ == 0) ShowPressedLook(false);
  // With the state back at 1, a later release over the button is no click.
  press_state_ = 1;
}

void Button::OnDownHook() {
  // Set before the callback, which therefore finds IsPressed true while the normal look is still
  // showing.
  press_state_ = 0;
  CallIfSet(press_callback_, *this);
  ShowPressedLook(true);
}

void Button::OnUpHook() {
  // A release whose press did not begin on this button finds the state at 1 and does nothing.
  if (press_state_ == 0) {
    ShowPressedLook(false);
    CallIfSet(click_callback_, *this);
  }
  press_state_ = 1;
}

}  // namespace Gui
}  // namespace qelt_engine
