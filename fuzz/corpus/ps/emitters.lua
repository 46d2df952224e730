FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
PS["shapes"] = {
  move_particles = true, rotation_type = 1, scaling_type = 2,
  emitters = {
    { type = "line", position = {0, 0}, p1 = {0, 0}, p2 = {40, 10}, duration = 0.5, emission_rate = 30,
      time_to_live_min = 0.2, time_to_live_max = 0.5, velocity_min = 10, velocity_max = 40,
      direction = 0, spread = 0.5, blend_mode = 2 },
    { type = "rect_border", position = {10, 0}, width = 20, height = 10, duration = -1,
      emission_rate = 10, time_to_live_min = 0.5, time_to_live_max = 1 },
    { type = "poly", position = {0, 0}, vertices = { {0, 0}, {10, 0}, {5, 8} }, emission_rate = 5 },
    { type = "poly_border", position = {0, 0}, vertices = { {0, 0}, {20, 0}, {20, 20}, {0, 20} }, emission_rate = 5 },
    { type = "triangle", position = {0, 0}, p1 = {0, 0}, p2 = {10, 0}, p3 = {5, 9}, emission_rate = 5 },
  },
  affectors = {
    { type = "linear_force", position = {0, 0}, force = {0, 50}, start_time = 0.1, end_time = 2 },
    { type = "radial_force", position = {0, 0}, force = -20 },
    { type = "tangential_force", position = {0, 0}, force = 10 },
  },
}
