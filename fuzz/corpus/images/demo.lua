FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
TEXTURES["font_large_light"] = { file = "fonts\\font_large_light.png", group = "fonts" }
IMAGES["font_large_light"] = {
  name = "font_large_light", tex = "font_large_light",
  x = 0, y = 0, w = 41, h = 45, hot_spot = {0, 0}, blend_mode = 2, frames = 327,
}
FONTS["font_large_light"] = {
  image = "font_large_light", num_symbols = 12, fw = 41, fh = 45, dh = 0,
  w = { 6, 7, 9, 15, 12, 18, 14, 6, 8, 8, 11, 15 },
  k = { 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1 },
  char_map = { [32] = 0, [33] = 1, [65] = 2, [66] = 3, [67] = 4, [97] = 5, [98] = 6,
    [99] = 7, [48] = 8, [49] = 9, [198] = 10, [8212] = 11 },
}
-- A still and an animated picture on the large font's sheet (cells of 41 by 45, 24 to a row),
-- shown until the game's own art arrives: the letter Q, and the digits 0 to 9 counting up twice a
-- second, each fading in over the one before.
IMAGES["demo_letter"] = {
  tex = "font_large_light",
  x = 41, y = 90, w = 41, h = 45,
  hot_spot = {0.5, 0.5},
  hot_stop_relative = true,
  blend_mode = 2,
}
IMAGES["demo_digits"] = {
  tex = "font_large_light",
  x = 656, y = 0, w = 41, h = 45,
  hot_spot = {0.5, 0.5},
  hot_stop_relative = true,
  blend_mode = 2,
  frames = 10,
}
