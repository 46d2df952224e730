// Makes GUI elements from the entries of the Lua table GUI by their "type".
//
// The types are fixed: the factory registers one creator per element class when it is made, and
// nothing else can add one. A load never throws: a missing entry, a wrong type, an unregistered
// type or a malformed entry (one that makes the Lua binding throw) is logged under
// "qelt_gui_factory" and gives the empty handle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "qelt_engine/gui/qelt_gui_element.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

// The value of a GUI entry's "type".
using GuiElementType = int;
enum : GuiElementType {
  kGuiButton = 1,
  kGuiList = 2,
  kGuiSlider = 3,
  kGuiCheckBox = 4,
  kGuiEdit = 5,
  kGuiMenu = 6,
  kGuiText = 7,
};

namespace Gui {

// Constructs an element of class T from a GUI entry.
template <class T>
struct ElementCreator {
  ElementHandle operator()(const Lua::StackValue& entry) const {
    return std::make_shared<T>(entry);
  }
};

}  // namespace Gui

class GuiFactory {
 public:
  using Creator = std::function<Gui::ElementHandle(const Lua::StackValue&)>;

  GuiFactory(const GuiFactory&) = delete;
  GuiFactory& operator=(const GuiFactory&) = delete;

  static GuiFactory& Instance();

  Gui::ElementHandle Create(GuiElementType id, const Lua::StackValue& entry);
  // GUI[name] by its own type.
  Gui::ElementHandle LoadElement(const std::string& name);
  // GUI[name] only when its type is required_type.
  Gui::ElementHandle LoadTypedElement(GuiElementType required_type, const std::string& name);

 private:
  GuiFactory();
  void RegisterTypes();

  std::unordered_map<GuiElementType, Creator> creators_;
};

}  // namespace qelt_engine
