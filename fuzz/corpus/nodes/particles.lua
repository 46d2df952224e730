FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
-- Particle effects (PS) and the pictures they draw with. Times are in seconds, angles in radians
-- (0 to the right, positive turning down the screen), colours {a, r, g, b} of 0..255. Every emitter
-- and affector needs its "position"; blend_mode 0 adds the particles' light, 2 blends them.
PS = PS or {}

TEXTURES["particle_sparkle"] = { file = "images\\effects\\fx_sparkle.png", group = "particles" }
TEXTURES["particle_smoke"] = { file = "images\\effects\\fx_smoke.png", group = "particles" }
TEXTURES["particle_spark"] = { file = "images\\effects\\fx_spark.png", group = "particles" }
TEXTURES["particle_glow"] = { file = "images\\effects\\fx_glow.png", group = "particles" }

for _, name in ipairs({ "particle_sparkle", "particle_smoke", "particle_spark", "particle_glow" }) do
  IMAGES[name] = {
    tex = name,
    texture_bounded = true,
    hot_spot = {0.5, 0.5},
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

PS["sparkle"] = {
  emitters = {
    { type = "ellipse", position = {0, 0}, width = 36, height = 18,
      duration = -1, emission_rate = 18,
      time_to_live_min = 0.6, time_to_live_max = 1.2,
      velocity_min = 5, velocity_max = 20, direction = -1.5708, spread = 1.2,
      sprite = "particle_sparkle", blend_mode = 0 },
  },
  affectors = {
    { type = "scale", position = {0, 0},
      start_scale_min = 0.6, start_scale_max = 1.1, end_scale = 0.2, end_scale_max = 0.3 },
    { type = "rotation", position = {0, 0},
      start_direction_min = 0, start_direction_max = 0.8, end_direction = 1.5, end_direction_max = 3 },
    { type = "color", position = {0, 0},
      start_color_min = {150, 255, 230, 140}, start_color_max = {230, 255, 255, 220},
      end_color = {0, 255, 200, 80} },
  },
}

NODES["demo_sparkle"] = {
  type = 3,
  ps_file = "sparkle",
  node_data = {x = 280, y = 80, hscale = 1, vscale = 1, color = {255, 255, 255, 255}},
}
