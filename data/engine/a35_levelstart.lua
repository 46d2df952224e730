-- The level-start window (screen 35): a scroll in the middle of the screen with the level's logo,
-- its number, up to four task rows (badge and text) and the prompt to go on. Its pictures load
-- with the level (resource group "100"). Places inside the scroll are relative to its centre.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
texts = texts or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 59, 36, 18 }

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

local function picture(name, file)
  TEXTURES[name] = { file = "images\\hud\\tasks\\" .. file .. ".png", group = "100" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

for _, variant in ipairs({ "normal", "bonus", "crash" }) do
  picture("a35_scroll_" .. variant, "scroll_" .. variant)
  picture("a35_logo_" .. variant, "logo_" .. variant)
  NODES["a35_win_" .. variant] = { type = 1, image = "a35_scroll_" .. variant,
                                  node_data = at(512, 360) }
  NODES["a35_logo_" .. variant] = { type = 1, image = "a35_logo_" .. variant,
                                   node_data = at(0, -120) }
end

local function text_node(name, font, h_al, x, y, words)
  NODES[name] = {
    type = 4, font = font, h_al = h_al, v_al = 1, text = words,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = ink },
  }
end
text_node("nt_a35_level", "font_small_dark", 1, 0, -72, "")
text_node("nt_a35_continue", "font_small_dark", 1, 0, 118, "Click to begin")
-- The rows: a badge holder at the left, the text beside it. A row without a task stays blank.
for i = 1, 4 do
  local y = -36 + 34 * i
  text_node("nt_a35_task_text_" .. i, "font_small_dark", 0, -150, y, "")
  NODES["a35_task_icon_main_" .. i] = {
    type = 0, node_data = { x = -180, y = y, hscale = 0.75, vscale = 0.75, color = white },
  }
end

-- The scroll unrolls (drops in and stretches open), settles, and rolls up again.
FX["win_scrool_app_norm"] = {
  stopflags = 1, lifetime = 350,
  pos = { 0, 0, 0, 0 },
  vscale = { type = 1, param = 0, data = { 0, 0.1, 0.1, 350, 1.04, 1.04 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
}
FX["win_scrool_app2_norm"] = {
  stopflags = 1, lifetime = 150,
  pos = { 0, 0, 0, 0 },
  vscale = { type = 1, param = 0, data = { 0, 1.04, 1.04, 150, 1, 1 } },
}
FX["win_scrool_dis_norm"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 0.1, 0.1 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } },
}
FX["a35_logo_app"] = {
  stopflags = 1, lifetime = 600,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 350, 0.4, 0.4, 500, 1.15, 1.15, 600, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 350, 0.4, 0.4, 500, 1.15, 1.15, 600, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 350, 0, 0, 500, 255, 255 } },
}
FX["a35_logo_dis"] = {
  stopflags = 1, lifetime = 200,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } },
}
-- The prompt fades in and stays.
FX["a35_con_app"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
}

texts.a35_levelstart = { level = "Chapter %1%, level %2%" }
