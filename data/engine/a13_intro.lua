-- The logo and loading screen (screen 13). The logos are the textures "logo_1" .. "logo_5" (each in
-- its group "9901" .. "9905"), shown one after the other as the nodes "a13_logo_1" ..; the screen
-- counts them up to the first one missing. Each logo node brings its own dark backdrop, so that
-- the next logo, fading in over it, hides it.
--
-- The loading screen: the sea, the game's title, the bar (its fill is cut to the progress from
-- the left, its end cap "a13_loading_end" rides on the fill's end; a13_intro.loading_end_pos in
-- qelt_game.lua is the cap's place when the bar is empty) and, once loaded, the prompt.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}

local white = { 255, 255, 255, 255 }

local function picture(name, file, group, hot_x, hot_y, blend)
  TEXTURES[name] = { file = file, group = group }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { hot_x, hot_y },
    hot_stop_relative = true,
    blend_mode = blend or 2,
  }
end

local function image(name, x, y, scale, color, fx)
  return {
    type = 1,
    image = name,
    fx = fx,
    node_data = { x = x, y = y, hscale = scale, vscale = scale, color = color or white },
  }
end

NODES["empty"] = {
  type = 0,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
}

-- The logos: the studio, the engine, the sound card, the motto and the game. All five places are
-- filled, so that the count ends at the fifth without asking for a sixth.
local logos = {
  "images\\logos\\logo_quendry_games.png",
  "images\\logos\\logo_qelt_engine.png",
  "images\\logos\\logo_sound.png",
  "images\\logos\\logo_motto.png",
  "images\\logos\\logo_tolvarin.png",
}
picture("a13_backdrop", "images\\effects\\fx_white.png", "13", 0.5, 0.5)
for n, file in ipairs(logos) do
  local name = "logo_" .. n
  TEXTURES[name] = { file = file, group = "990" .. n }
  IMAGES["a13_logo_" .. n] = {
    name = "a13_logo_" .. n,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end
for n = 1, #logos do
  NODES["a13_logo_" .. n] = {
    type = 0,
    node_data = { x = 512, y = 384, hscale = 1, vscale = 1, color = white },
    children = {
      {
        type = 1,
        image = "a13_backdrop",
        node_data = { x = 0, y = 0, hscale = 128, vscale = 96, color = { 255, 10, 12, 24 } },
      },
      {
        type = 1,
        image = "a13_logo_" .. n,
        node_data = { x = 0, y = 0, z = 0.1, hscale = 1, vscale = 1, color = white },
      },
    },
  }
end

-- A logo stays alone on screen for 2.5 s (a key cuts that to 1 s); the next one then fades in
-- over it in 1 s.
FX["a13_logo"] = {
  stopflags = 1, lifetime = 1000,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 1000, 255, 255 } },
  pause = { type = 1, param = 0, data = { 0, 0, 0, 2500, 0, 0, 2510, 1, 1 } },
}

picture("a13_back", "images\\backgrounds\\bg_calm_sea.png", "13", 0.5, 0.5)
picture("a13_title", "images\\logos\\logo_tolvarin.png", "13", 0.5, 0.5)
picture("a13_loading_bar", "images\\gui\\loading_frame.png", "13", 0.5, 0.5)
picture("a13_loading", "images\\gui\\loading_fill.png", "13", 0, 0)
picture("a13_spark", "images\\effects\\fx_spark.png", "13", 0.5, 0.5, 0)
picture("a13_glow", "images\\effects\\fx_glow.png", "13", 0.5, 0.5, 0)
picture("a13_sparkle", "images\\effects\\fx_sparkle.png", "13", 0.5, 0.5, 0)

NODES["a13_back"] = {
  type = 1,
  image = "a13_back",
  node_data = { x = 512, y = 384, hscale = 1, vscale = 1, color = white },
  children = { image("a13_title", 0, -210, 1) },
}

-- Once loaded, the sun glows and the title twinkles.
FX["a13_sun_glow"] = {
  stopflags = 1, lifetime = 2400, restarts = -1,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1.1, 1.1, 1200, 1.3, 1.3, 2400, 1.1, 1.1 } },
  color_a = { type = 1, param = 0, data = { 0, 30, 30, 1200, 90, 90, 2400, 30, 30 } },
}
FX["a13_twinkle"] = {
  stopflags = 1, lifetime = 1800, restarts = -1,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0, 0, 300, 1.2, 1.2, 700, 0, 0, 1800, 0, 0 } },
  angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 90, 90 } },
}
NODES["a13_live"] = {
  type = 0,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
  children = {
    image("a13_glow", 770, 300, 1.1, white, "a13_sun_glow"),
    image("a13_sparkle", 268, 118, 1, white, "a13_twinkle"),
    image("a13_sparkle", 742, 206, 1, white, "a13_twinkle"),
  },
}

-- The bar over the sea; the fill sits 10 px right of and 8 px below the frame's corner.
NODES["a13_loading_bar"] = image("a13_loading_bar", 512, 640, 1)
NODES["a13_loading"] = image("a13_loading", 262, 628, 1)
FX["a13_loading_end_pulse"] = {
  stopflags = 1, lifetime = 600, restarts = -1,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1.6, 1.6, 300, 2.2, 2.2, 600, 1.6, 1.6 } },
}
NODES["a13_loading_end"] = image("a13_spark", 262, 640, 1.6, white, "a13_loading_end_pulse")

NODES["nt_a13_loading"] = {
  type = 4,
  font = "font_small_light",
  h_al = 1,
  v_al = 1,
  text = "Loading...",
  node_data = { x = 512, y = 598, hscale = 1, vscale = 1, color = white },
}
NODES["nt_a13_press"] = {
  type = 4,
  font = "font_large_light",
  h_al = 1,
  v_al = 1,
  text = "Click or press a key to begin",
  node_data = { x = 512, y = 640, hscale = 0.8, vscale = 0.8, color = { 0, 255, 255, 255 } },
}

-- The bar goes as the prompt comes.
FX["a13_loading_dis"] = {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
}
FX["a13_press_app"] = {
  stopflags = 1, lifetime = 600,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.8, 0.8 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 600, 255, 255 } },
}
