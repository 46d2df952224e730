FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
-- A lightning bolt drawn with the effects' segment picture, a bright band along its length that
-- fades to either side. The node does not load its texture: load group "effects" before the node,
-- so that the picture's coordinates are taken on the texture's real size.
TEXTURES["fx_lightning"] = {
  file = "images\\effects\\fx_lightning.png",
  group = "effects",
}
IMAGES["fx_lightning"] = {
  name = "fx_lightning",
  tex = "fx_lightning",
  x = 0, y = 0, w = 64, h = 16,
  hot_spot = {0, 0},
  blend_mode = 0, -- adds its light to what lies below
}

-- From the top right down towards the middle: grows in over half a second, stays until a
-- second and a half after it appeared, then fades out from its top.
NODES["demo_lightning"] = {
  type = 7,
  image = "fx_lightning",
  start_x = 860, start_y = 40,
  end_x = 700, end_y = 560,
  stay_time = 1.5,
  segment_length = 22,
  segment_width = 12,
  delta_angle = 30,
  shape_amplitude = 18,
  shape_freq = 11,
  shape_phase = 0.7,
  alfa1 = 8,
  alfa2 = 0.02,
  amplitude = 2.5, frequency = 9, velocity = 0.06,
  amplitude2 = 1.5, frequency2 = 23, velocity2 = 0.02,
  node_data = {x = 0, y = 0, hscale = 1, vscale = 1, color = {255, 255, 255, 255}},
}
