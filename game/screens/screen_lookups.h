// The typed lookups the menus and dialogs use, in one place: a menu of GUI elements with its typed
// items, an image node, and whether a node's animation has ended.
//
// STAND-IN for the engine's menus and typed lookups, which are still being built: the names and
// arguments are the engine's, so the screens switch to them by changing this header alone.
//
// Rules easy to break:
// - Each loader makes a new object from its descriptor; none looks up an existing one.
// - A node without an FX counts as finished, so that a wait on it ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::lookups {

// A GUI entry of type 6: the elements named in its array part, loaded as its children and
// processed in that order.
class Menu : public qelt_engine::Gui::Element {
 public:
  explicit Menu(const qelt_engine::Lua::StackValue& entry);
  // The last item whose element name is name; empty when none has it.
  qelt_engine::Gui::ElementHandle GetItem(const std::string& name) const;

 protected:
  bool Process() override;

 private:
  std::vector<qelt_engine::Gui::ElementHandle> items_;
};
using MenuHandle = std::shared_ptr<Menu>;

// GUI[name] as a menu; empty (with a log line) when it is missing or of another type.
MenuHandle GetMenu(const std::string& name);
// The menu's item of that element name as a button; empty when there is none or it is no button.
std::shared_ptr<qelt_engine::Gui::Button> GetChildButton(const MenuHandle& menu,
                                                         const std::string& name);
// NODES[name] as an image node; an unloaded image node when the entry is missing or of another
// type (with the factory's log line).
std::shared_ptr<qelt_engine::ImageNode> GetImageNode(const std::string& name);
// True when the node's FX has finished, and when it has no FX (or there is no node).
bool IsFxFinished(const qelt_engine::NodeHandle& node);

}  // namespace tolvarin::lookups
