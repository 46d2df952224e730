-- The scrolls of the credits (screen 12, "win_scrool_1_dark") and the build information (screen
-- 47, "win_scrool_1_light", in a47_buildinfo.lua): the scroll pictures, the emblem "a12_win_logo",
-- the two-stage appear and the close of a scroll, and the credits' lines. Everything is placed from
-- the scroll's centre: the sheet reaches 258 px to either side and 267 px up and down.
--
-- Each credit line is a text node "nt_a12_string_<i>" with the text of texts.a12_credits.strings
-- at i; the window moves it along its own copy of "a12_string", the lines string_pause ms apart
-- (a12_credits in qelt_game.lua).
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}
texts = texts or {}

local white = { 255, 255, 255, 255 }

local function at(x, y, scale)
  return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = white }
end

local function picture(name, file)
  TEXTURES[name] = { file = file, group = "windows" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end
picture("scroll_dark", "images\\gui\\scroll_dark.png")
picture("scroll_light", "images\\gui\\scroll_light.png")
picture("scroll_emblem", "images\\gui\\scroll_emblem.png")

-- The pictures sit on carriers, because the scroll's effects set the scale of the node they run on.
NODES["win_scrool_1_dark"] = {
  type = 0,
  node_data = at(512, 384),
  children = { { type = 1, image = "scroll_dark", node_data = at(0, 0) } },
}
NODES["win_scrool_1_light"] = {
  type = 0,
  node_data = at(512, 384),
  children = { { type = 1, image = "scroll_light", node_data = at(0, 0) } },
}
NODES["a12_win_logo"] = {
  type = 0,
  node_data = at(0, -250),
  children = { { type = 1, image = "scroll_emblem", node_data = at(0, 0) } },
}

-- The scroll unrolls from a strip, then settles with a small bounce; it rolls up to go.
FX["win_scrool_app_norm"] = {
  stopflags = 1, lifetime = 350,
  pos = { 0, 0, 0, 0 },
  vscale = { type = 1, param = 0, data = { 0, 0.08, 0.08, 350, 1.04, 1.04 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
}
FX["win_scrool_app2_norm"] = {
  stopflags = 1, lifetime = 160,
  pos = { 0, 0, 0, 0 },
  vscale = { type = 1, param = 0, data = { 0, 1.04, 1.04, 160, 1, 1 } },
}
FX["win_scrool_dis_norm"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 0.08, 0.08 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 255, 255, 300, 0, 0 } },
}
-- The emblem sits on the top roller; it comes in a little later than the scroll, and goes first.
FX["a35_logo_app"] = {
  stopflags = 1, lifetime = 600,
  pos = { 0, -250, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 300, 0.6, 0.6, 600, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 0, 0, 600, 255, 255 } },
}
FX["a35_logo_dis"] = {
  stopflags = 1, lifetime = 200,
  pos = { 0, -250, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } },
}

-- A line rises from above the OK button to below the emblem, fading in and out on the way.
FX["a12_string"] = {
  stopflags = 1, lifetime = 8900,
  pos = { 0, 170, 0, -150 },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 36, 36 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 1200, 255, 255, 7700, 255, 255, 8900, 0, 0 } },
}

texts.a12_credits = {
  strings = {
    "Tolvarin 3",
    "Game code and the qelt engine",
    "the Tolvarin developers",
    "Art",
    "drawn by tools/artgen",
    "Sound and music",
    "made by tools/make_sounds",
    "Levels",
    "laid out by tools/levelgen",
    "Fonts",
    "the DejaVu fonts, set by tools/fontgen",
    "Thank you for playing!",
  },
}

-- The roles stand out from what follows them.
local roles = { ["Art"] = true, ["Sound and music"] = true, ["Levels"] = true, ["Fonts"] = true,
  ["Tolvarin 3"] = true, ["Game code and the qelt engine"] = true }
for i, line in ipairs(texts.a12_credits.strings) do
  NODES["nt_a12_string_" .. i] = {
    type = 4,
    font = roles[line] and "font_large_light" or "font_small_light",
    h_al = 1,
    v_al = 1,
    text = line,
    node_data = { x = 0, y = 170, hscale = roles[line] and 0.7 or 1, vscale = roles[line] and 0.7 or 1,
      color = { 0, 255, 255, 255 } },
  }
end

NODES["a12_win"] = {
  type = 4,
  font = "font_small_light",
  h_al = 1,
  v_al = 1,
  text = "Credits",
  node_data = { x = 0, y = -182, hscale = 1, vscale = 1, color = { 255, 246, 220, 150 } },
}

medium_button("a12_ok", "OK", 0, 222)
