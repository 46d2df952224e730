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
