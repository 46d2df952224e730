// GUI: every entry made into its element by the GUI factory, shown, and given the mouse: moved
// over each of the first elements, pressed and released, with every element processing input.
#include <algorithm>

#include "lua_table_fuzz.h"
#include "qelt_engine/gui/qelt_gui_factory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace qe = qelt_engine;
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  std::vector<qe::Gui::ElementHandle> elements;
  for (const std::string& name : e.Keys("GUI")) {
    qe::Gui::ElementHandle element = qe::GuiFactory::Instance().LoadElement(name);
    if (!element) continue;
    e.Show(element);
    elements.push_back(element);
  }
  const auto process = [&elements] {
    for (const qe::Gui::ElementHandle& element : elements) element->ProcessInput();
  };
  e.StepFrame(process);  // places the hit rectangles
  const std::size_t pointed = std::min<std::size_t>(elements.size(), 8);
  for (std::size_t i = 0; i < pointed; ++i) {
    const qe::NodeData& at = elements[i]->GetWorldData();
    e.hge()->MoveMouse(at.x, at.y);
    e.StepFrame(process);
    e.hge()->Click();
    e.StepFrame(process);
    e.hge()->KeyUp(platform::HGEK_LBUTTON);
    e.StepFrame(process);
  }
  e.hge()->MoveMouse(-100.0f, -100.0f);
  e.StepFrame(process);
  elements.clear();
  e.EndInput();
  return 0;
}
