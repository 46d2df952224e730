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
-- The engine's own scene nodes. Text nodes (type 4) name a FONTS entry; "h_al" and "v_al" place
-- the text around the node's position (0: left or top edge, 1: centred, 2: right or bottom edge),
-- and a "max_width" above 0 wraps it at white space.

-- The frame-rate text, drawn over everything when the game shows it.
NODES["nt_global_fps"] = {
  type = 4,
  font = "font_small_light",
  text = "0",
  vivid_letters = true,
  layer = 10000,
  node_data = { x = 4, y = 4, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}

-- A greeting in the large font, centred and wrapped, with letters beyond ASCII.
NODES["demo_text"] = {
  type = 4,
  font = "font_large_light",
  text = "Willkommen in Tolvarin! Ærø, Łódź, Señor Çelik — «Voilà», naïve Öl…",
  h_al = 1,
  v_al = 1,
  max_width = 640,
  vivid_letters = true,
  node_data = { x = 512, y = 300, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
