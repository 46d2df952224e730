/*
 * Looks up an entry in the Lua table GUI and constructs the element class its type id maps to.
 * Both loaders find the entry by name and pass it to Create, which picks the creator and turns a
 * Lua error from the constructor into a log line and an empty handle. Composite elements call back
 * into the one shared instance for their inner elements, so loads nest.
 */
#include "qelt_engine/gui/qelt_gui_factory.h"

#include <boost/format.hpp>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_check_box.h"
#include "qelt_engine/gui/qelt_gui_edit.h"
#include "qelt_engine/gui/qelt_gui_list.h"
#include "qelt_engine/gui/qelt_gui_menu.h"
#include "qelt_engine/gui/qelt_gui_slider.h"
#include "qelt_engine/gui/qelt_gui_text.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_gui_factory";

// GUI[name] in the engine's state; a nil value when GUI itself is not a table.
Lua::StackValue FindEntry(const std::string& name) {
  Lua::StackValue gui = Lua::State::Instance().GetGlobal("GUI");
  // A value that is not a table goes back as it is, so the callers' one IsTable test covers a
  // missing GUI as well as a missing entry.
  if (!gui.IsTable()) return gui;
  return gui[name];
}

}  // namespace

// 100 is the initial bucket count, not a limit on the creators.
GuiFactory::GuiFactory() : creators_(100) { RegisterTypes(); }

GuiFactory& GuiFactory::Instance() {
  static GuiFactory factory;
  return factory;
}

// In the order of the ids.
void GuiFactory::RegisterTypes() {
  creators_.emplace(kGuiButton, Gui::ElementCreator<Gui::Button>());
  creators_.emplace(kGuiList, Gui::ElementCreator<Gui::List>());
  creators_.emplace(kGuiSlider, Gui::ElementCreator<Gui::Slider>());
  creators_.emplace(kGuiCheckBox, Gui::ElementCreator<Gui::CheckBox>());
  creators_.emplace(kGuiEdit, Gui::ElementCreator<Gui::Edit>());
  creators_.emplace(kGuiMenu, Gui::ElementCreator<Gui::Menu>());
  creators_.emplace(kGuiText, Gui::ElementCreator<Gui::Text>());
}

Gui::ElementHandle GuiFactory::Create(GuiElementType id, const Lua::StackValue& entry) {
  const auto it = creators_.find(id);
  if (it == creators_.end()) {
    LogF(LogLevel::Critical, kModule, __LINE__,
         boost::format("gui element with id %1% not registered in factory") % id);
    return Gui::ElementHandle();
  }
  // A menu's constructor comes back here for its items, so a malformed item is caught in the inner
  // call and the menu goes on without it.
  try {
    return it->second(entry);
  } catch (const Lua::Error&) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("gui element with id %1% has a malformed descriptor") % id);
    return Gui::ElementHandle();
  }
}

Gui::ElementHandle GuiFactory::LoadElement(const std::string& name) {
  const Lua::StackValue entry = FindEntry(name);
  if (!entry.IsTable()) {
    LogF(LogLevel::Error, kModule, __LINE__, boost::format("gui element [%1%] not found") % name);
    return Gui::ElementHandle();
  }
  return Create(entry["type"].ToInt(), entry);
}

Gui::ElementHandle GuiFactory::LoadTypedElement(GuiElementType required_type,
                                                const std::string& name) {
  const Lua::StackValue entry = FindEntry(name);
  if (!entry.IsTable()) {
    LogF(LogLevel::Error, kModule, __LINE__, boost::format("gui element [%1%] not found") % name);
    return Gui::ElementHandle();
  }
  const int type = entry["type"].ToInt();
  // Tested before anything is constructed, so callers may downcast the result statically. Asking
  // for type 1 where the entry has 5 logs both numbers and returns empty.
  if (type != required_type) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("gui element [%1%] has type %2%, required type %3%") % name % type %
             required_type);
    return Gui::ElementHandle();
  }
  return Create(required_type, entry);
}

}  // namespace qelt_engine
