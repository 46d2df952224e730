/*
 * Hands typed requests to the node and GUI factories and narrows the returned base handles to the
 * class asked for. Node loads and menu items go through a dynamic cast, which yields an empty
 * handle on a mismatch; GUI loads use a static cast and rely on the factory to pair type and
 * class. The menu lookup is the one place here that logs, and it does so for a class mismatch.
 */
#include "qelt_engine/core/qelt_lookups.h"

#include <boost/format.hpp>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_edit.h"
#include "qelt_engine/gui/qelt_gui_factory.h"
#include "qelt_engine/gui/qelt_gui_menu.h"
#include "qelt_engine/nodes/qelt_animated_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_particle_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_lookups";

// These numbers must agree with the node factory's own type numbers, since LoadTyped casts the
// result to the class paired with each of them below.
constexpr NodeTypeId kAnimNodeType = 2;
constexpr NodeTypeId kParticleNodeType = 3;
constexpr NodeTypeId kTextNodeType = 4;

// The node factory makes every typed load a node of that class, loaded or not.
template <class T>
std::shared_ptr<T> LoadTyped(NodeTypeId type, const std::string& name) {
  return std::dynamic_pointer_cast<T>(NodeFactory::Instance().LoadTypedNode(type, name));
}

template <class T>
std::shared_ptr<T> GetItem(const std::shared_ptr<Gui::Menu>& menu, const std::string& name,
                           const char* class_name) {
  if (!menu) return std::shared_ptr<T>();
  const Gui::ElementHandle item = menu->GetItem(name);
  // A missing item returns quietly before the cast, so the error below means an item that exists
  // but has another class.
  if (!item) return std::shared_ptr<T>();
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(item);
  if (!typed)
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("menu item [%1%] is not %2%") % name % class_name);
  return typed;
}

}  // namespace

std::shared_ptr<TextNode> GetTextNode(const std::string& name) {
  return LoadTyped<TextNode>(kTextNodeType, name);
}

std::shared_ptr<AnimatedImageNode> GetAnimNode(const std::string& name) {
  return LoadTyped<AnimatedImageNode>(kAnimNodeType, name);
}

std::shared_ptr<ParticleNode> GetParticleNode(const std::string& name) {
  return LoadTyped<ParticleNode>(kParticleNodeType, name);
}

std::shared_ptr<Gui::Button> GetButton(const std::string& name) {
  // The cast checks nothing: kGuiButton has to yield a Button. An empty handle stays empty through
  // it.
  return std::static_pointer_cast<Gui::Button>(
      GuiFactory::Instance().LoadTypedElement(kGuiButton, name));
}

std::shared_ptr<Gui::Menu> GetMenu(const std::string& name) {
  return std::static_pointer_cast<Gui::Menu>(
      GuiFactory::Instance().LoadTypedElement(kGuiMenu, name));
}

std::shared_ptr<Gui::Button> GetChildButton(const std::shared_ptr<Gui::Menu>& menu,
                                            const std::string& name) {
  return GetItem<Gui::Button>(menu, name, "a button");
}

std::shared_ptr<Gui::Edit> GetChildEdit(const std::shared_ptr<Gui::Menu>& menu,
                                        const std::string& name) {
  return GetItem<Gui::Edit>(menu, name, "an edit");
}

bool IsFxFinished(const NodeHandle& node) {
  // The handle is tested first so that GetFx is not called through an empty one.
  if (!node || !node->GetFx()) return true;
  return node->GetFx()->IsFinished();
}

}  // namespace qelt_engine
