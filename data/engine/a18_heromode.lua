-- The hero mode's stand-in (screen 18): on the calm sea, the engine's effects from the demo
-- entries of lightning.lua, particles.lua, pools.lua and distortion.lua, and the coin hint of
-- config/covernode.lua over its area at the bottom (the coin count of the castle's build panel
-- to come). The screen places the flag and the wave text itself, clear of the bolt's path down
-- the right side. Resource group "18" holds what only this screen shows.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}

local white = { 255, 255, 255, 255 }

TEXTURES["a18_back"] = { file = "images\\backgrounds\\bg_calm_sea.png", group = "18" }
IMAGES["a18_back"] = {
  name = "a18_back",
  tex = "a18_back",
  texture_bounded = true,
  hot_spot = { 0, 0 },
  blend_mode = 2,
}

local function text(font, x, y, line, color)
  return {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    text = line,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = color or white },
  }
end

NODES["a18_back"] = {
  type = 1,
  image = "a18_back",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
  children = {
    text("font_large_light", 512, 40, "Hero mode"),
    text("font_small_light", 512, 640, "Click anywhere for a sparkle. Esc leads back to the menu."),
    -- In the middle of the coin hint's area (412, 690, 200, 60).
    text("font_large_light", 512, 720, "Coins", { 255, 255, 214, 120 }),
  },
}
