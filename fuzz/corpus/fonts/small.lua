FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
TEXTURES["font_small_light"] = { file = "fonts\\font_small_light.png", group = "fonts" }
IMAGES["font_small_light"] = {
  name = "font_small_light", tex = "font_small_light",
  x = 0, y = 0, w = 21, h = 24, hot_spot = {0, 0}, blend_mode = 2, frames = 327,
}
FONTS["font_small_light"] = {
  image = "font_small_light", num_symbols = 12, fw = 21, fh = 24, dh = 0,
  w = { 6, 7, 9, 15, 12, 18, 14, 6, 8, 8, 11, 15 },
  k = { 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1 },
  char_map = { [32] = 0, [33] = 1, [65] = 2, [66] = 3, [67] = 4, [97] = 5, [98] = 6,
    [99] = 7, [48] = 8, [49] = 9, [198] = 10, [8212] = 11 },
}
