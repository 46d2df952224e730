-- Distortion effects on show: the game's logo waving like a flag through a grid of 9 rows and 17
-- columns of vertices, and a line of letters bobbing on a wave.
TEXTURES["logo_tolvarin"] = {
  file = "images\\logos\\logo_tolvarin.png",
  group = "demo",
}
IMAGES["demo_flag"] = {
  tex = "logo_tolvarin",
  x = 0, y = 0, w = 640, h = 200,
  hot_spot = {0, 0},
  blend_mode = 2,
}

-- Waves of 12 pixels run to the right at 300 pixels a second (border 0: the outline waves too); crests
-- shade by a quarter.
NODES["demo_flag"] = {
  type = 5,
  image = "demo_flag",
  rows = 9,
  columns = 17,
  algorithm = {
    name = "flag",
    amplitude = 12,
    frequency = 4,
    velocity = 300,
    darkness = 0.25,
    border = 0,
    angle = math.pi,
  },
  node_data = {x = 192, y = 520, hscale = 1, vscale = 1, color = {255, 255, 255, 255}},
}

-- A text effect takes only its "name" from the table and runs with its own settings: letters
-- bob 10 pixels up and down, each a little ahead of the one before.
NODES["demo_wave_text"] = {
  type = 4,
  font = "font_large_light",
  text = "Tolvarin 3",
  h_al = 1,
  v_al = 1,
  algorithm = { name = "wave" },
  node_data = {x = 512, y = 460, hscale = 1, vscale = 1, color = {255, 255, 255, 255}},
}
