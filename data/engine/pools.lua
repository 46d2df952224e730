-- One-shot effects that play from a node pool and free their slot when they are done.
--
-- "pool_sparkle": a golden four-point star that pops up, turns a little and fades out in 0.6 s.
-- Its own FX kills it at the end, so a NodePool frees its slot; a LayerNodePool is given the FX
-- by name (AddAt("pool_sparkle", "fx_pool_sparkle", x, y)) and frees the slot when it
-- ends. The FX owns the colour, so the tint lives in its colour tracks.
TEXTURES["fx_pool_sparkle"] = {
  file = "images\\effects\\fx_sparkle.png",
  group = "effects",
}
IMAGES["fx_pool_sparkle"] = {
  tex = "fx_pool_sparkle",
  x = 0, y = 0, w = 32, h = 32,
  hot_spot = {0.5, 0.5},
  hot_stop_relative = true,
  blend_mode = 0, -- adds its light to what lies below
}

FX["fx_pool_sparkle"] = {
  stopflags = 1, lifetime = 600,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 150, 1.4, 1.6, 600, 0.6, 0.6 } },
  angle = { type = 1, param = 0, data = { 0, 0, 0, 600, 60, 120 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 255, 255, 600, 0, 0 } },
  color_r = { type = 1, param = 0, data = { 0, 255, 255 } },
  color_g = { type = 1, param = 0, data = { 0, 230, 230 } },
  color_b = { type = 1, param = 0, data = { 0, 140, 140 } },
}

NODES["pool_sparkle"] = {
  type = 1,
  image = "fx_pool_sparkle",
  fx = "fx_pool_sparkle",
  die_with_fx_stop = true,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
