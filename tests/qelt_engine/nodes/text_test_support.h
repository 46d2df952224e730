// A small bitmap font for the font and text node tests, and a fixture that starts the engine with
// it. The picture is 64 by 32, cells of 16 by 16: glyph n sits at column n % 4, row n / 4.
//
// Glyphs (w, k, so the pen advances by w - k): 0 the space (9, 0); 1 'a' (20, 2, advance 18);
// 2 'b' (10, 0); 3 'c' (12, 1, advance 11); 4 'd' (14, 2, advance 12); 5 U+0141 (16, 0);
// 6 U+00E9 (16, 1, advance 15); 7 unused. Line height 16, line gap 4. 'x' is mapped to 0xffff,
// 'y' to a glyph number beyond the tables and 'z' to a string; all three read as glyph 0.
#pragma once

#include <string>
#include <vector>

#include "qelt_engine/nodes/qelt_fnt.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/qelt_engine/resources/engine_data_test.h"

namespace qelt_test {

inline const char* const kTestFontLua = R"(
  TEXTURES = TEXTURES or {}
  IMAGES = IMAGES or {}
  FONTS = FONTS or {}
  NODES = NODES or {}
  TEXTURES["test_glyphs"] = { file = "glyphs.png", group = "text" }
  IMAGES["test_glyphs"] = { tex = "test_glyphs", x = 0, y = 0, w = 16, h = 16,
                            hot_spot = { 0, 0 }, blend_mode = 2, frames = 8 }
  FONTS["test"] = {
    image = "test_glyphs", num_symbols = 8, fw = 16, fh = 16, dh = 4,
    w = { 9, 20, 10, 12, 14, 16, 16, 8 },
    k = { 0, 2, 0, 1, 2, 0, 1, 0 },
    char_map = { [32] = 0, [97] = 1, [98] = 2, [99] = 3, [100] = 4, [0x141] = 5, [0xE9] = 6,
                 [120] = 0xffff, [121] = 5000, [122] = "3" },
  }
)";

class TextTest : public EngineDataTest {
 protected:
  void StartWithFont(const std::string& more_lua = "") {
    WritePicture("glyphs.png", 64, 32);
    Start(std::string(kTestFontLua) + more_lua);
  }
};

}  // namespace qelt_test
