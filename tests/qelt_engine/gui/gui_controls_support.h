// The GUI tests' engine with what the composite elements need: a small font, a picture for image
// nodes, a text node, and an arrow button of 20 by 20 with a cover sound. Helpers load an element
// with its world data set, and click at a place in one input step.
//
// The font "ctl" (cells of 16 by 16 on glyphs.png): the space (9 wide, glyph 0), 'a' (advance
// 18), 'b' (10), 'c' (11), 'd' (12), U+0141 and U+00E9 (16 and 15), and glyphs shared by several
// characters: glyph 3 also for ' and ", glyph 4 also for '!' and '5'. 'z' and U+0416 have none. A
// text's measured width is the sum of its advances plus 4 (half the space).
#pragma once

#include <memory>
#include <string>

#include "platform/image_codec.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/gui/qelt_gui_factory.h"
#include "tests/qelt_engine/gui/gui_test_support.h"

namespace qelt_test {

inline const char* ControlsData() {
  return R"(
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
FONTS = FONTS or {}
TEXTURES["glyphs"] = {file = "glyphs.png", group = "gui"}
TEXTURES["bar"] = {file = "bar.png", group = "gui"}
IMAGES["glyphs"] = {tex = "glyphs", x = 0, y = 0, w = 16, h = 16, hot_spot = {0, 0},
                    blend_mode = 2, frames = 8}
IMAGES["bar"] = {tex = "bar", x = 4, y = 2, w = 200, h = 10, hot_spot = {0, 0}, blend_mode = 2}
FONTS["ctl"] = {
  image = "glyphs", num_symbols = 8, fw = 16, fh = 16, dh = 4,
  w = {9, 20, 10, 12, 14, 16, 16, 8},
  k = {0, 2, 0, 1, 2, 0, 1, 0},
  char_map = {[32] = 0, [97] = 1, [98] = 2, [99] = 3, [100] = 4, [0x141] = 5, [0xE9] = 6,
              [39] = 3, [34] = 3, [33] = 4, [53] = 4},
}
local white = {255, 255, 255, 255}
function at(x, y) return {x = x, y = y, hscale = 1, vscale = 1, color = white} end
NODES.ctl_text = {type = 4, font = "ctl", h_al = 1, v_al = 1, text = "described", node_data = at(0, 0)}
NODES.ctl_bar = {type = 1, image = "bar", node_data = at(0, 0)}
NODES.ctl_pic = {type = 0, id = "pic", node_data = at(0, 0)}
GUI.arrow = {type = 1, name = "arrow", width = 20, height = 20, cover_sound = "s_cover",
             node_data = at(0, 0)}
)";
}

class GuiControlsTest : public GuiTest {
 protected:
  void StartControls(const std::string& more_lua) {
    std::vector<std::uint32_t> pixels(64 * 32, 0xFFFFFFFFu);
    ASSERT_TRUE(
        platform::WritePng(engine_.program().path() + "/glyphs.png", 64, 32, pixels.data()));
    pixels.assign(208 * 16, 0xFFFFFFFFu);
    ASSERT_TRUE(platform::WritePng(engine_.program().path() + "/bar.png", 208, 16, pixels.data()));
    Start(std::string(ControlsData()) + more_lua);
  }

  // GUI[name] by its own type, as class T, with its world data computed.
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) {
    std::shared_ptr<T> e =
        std::dynamic_pointer_cast<T>(qelt_engine::GuiFactory::Instance().LoadElement(name));
    if (e) e->UpdateWorld(true);
    return e;
  }

  // A frame with the mouse at (x, y) and element processed; then the left button goes down and up
  // at once and element is processed again (the first call places hit areas that have moved).
  void Click(qelt_engine::Gui::Element& element, float x, float y) {
    Frame(x, y);
    element.ProcessInput();
    qelt_engine::Input::SetKeyForTests(platform::HGEK_LBUTTON, true, true, false);
    element.ProcessInput();
    qelt_engine::Input::SetKeyForTests(platform::HGEK_LBUTTON, false, false, false);
  }

  // A frame in which unit was typed, with the mouse out of the way.
  void TypeFrame(int unit) {
    hge_->TypeChar(unit);
    Frame(-100, -100);
  }
};

}  // namespace qelt_test
