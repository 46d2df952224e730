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

