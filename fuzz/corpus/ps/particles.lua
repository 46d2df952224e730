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

-- Small golden stars that rise from an oval, turn a little and fade, for as long as the node lives.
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

-- Grey puffs that rise, drift to the right, swell and thin out; they stay where they were born
-- when the node moves.
PS["smoke"] = {
  emitters = {
    { type = "rect", position = {0, 0}, width = 12, height = 4,
      duration = -1, emission_rate = 8,
      time_to_live_min = 2, time_to_live_max = 3,
      velocity_min = 10, velocity_max = 25, direction = -1.5708, spread = 0.6,
      sprite = "particle_smoke", blend_mode = 2 },
  },
  affectors = {
    { type = "linear_force", position = {0, 0}, force = {6, -12} },
    { type = "scale", position = {0, 0},
      start_scale_min = 0.4, start_scale_max = 0.6, end_scale = 1.4, end_scale_max = 1.8 },
    { type = "rotation", position = {0, 0},
      start_direction_min = -0.5, start_direction_max = 0.5, end_direction = -1.5, end_direction_max = 1.5 },
    { type = "color", position = {0, 0},
      start_color_min = {150, 200, 200, 200}, start_color_max = {190, 230, 230, 230},
      end_color = {0, 160, 160, 160} },
  },
}

-- One flash: sparks fly out in every direction from a short glow, fall and burn out; then the
-- effect is over (a node with die_with_ps_stop goes with it).
PS["burst"] = {
  emitters = {
    { type = "point", position = {0, 0},
      duration = 0.1, emission_rate = 500,
      time_to_live_min = 0.5, time_to_live_max = 0.9,
      velocity_min = 120, velocity_max = 260, direction = 0, spread = 6.28,
      sprite = "particle_spark", blend_mode = 0 },
    { type = "point", position = {0, 0},
      duration = 0.05, emission_rate = 40,
      time_to_live_min = 0.3, time_to_live_max = 0.4,
      velocity_min = 0, velocity_max = 0, spread = 0,
      sprite = "particle_glow", blend_mode = 0 },
  },
  affectors = {
    { type = "linear_force", position = {0, 0}, start_time = 0.2, force = {0, 240} },
    { type = "scale", position = {0, 0},
      start_scale_min = 0.8, start_scale_max = 1.2, end_scale = 0.2, end_scale_max = 0.3 },
    { type = "color", position = {0, 0},
      start_color_min = {255, 255, 230, 160}, start_color_max = {255, 255, 255, 255},
      end_color = {0, 255, 120, 40} },
  },
}

