-- The level HUD's small panels (resource group "100", the level's own):
--
--   g_int_menu_main   top left: the round menu button (the in-game menu) and the help button on a
--                     plaque with an olive branch
--   g_int_view_main   bottom left: the view button, which hides the HUD and the field
--   g_int_up_main     top middle: the band with the level's caption
--
-- The menu and view panels slide between the places of g_interface in qelt_game.lua (menu_pos_ and
-- view_pos_); the top panel's effects carry their own places. Everything in a panel is placed from
-- the panel's centre.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}
g_int_common = g_int_common or {}
g_int_common.texts = g_int_common.texts or {}

local white = { 255, 255, 255, 255 }

local function picture(name, file)
  TEXTURES[name] = { file = file, group = "100" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

local function image(name, x, y)
  return { type = 1, image = name, node_data = at(x, y) }
end

picture("g_int_menu_panel", "images\\hud\\level_menu_panel.png")
picture("g_int_menu_olives", "images\\hud\\level_menu_olives.png")
picture("g_int_view_panel", "images\\hud\\level_view_panel.png")
picture("g_int_up_band", "images\\hud\\level_up_band.png")

NODES["g_int_menu_main"] = { type = 0, node_data = at(0, 0) }
NODES["g_int_menu_back"] = image("g_int_menu_panel", 0, 0)
NODES["g_int_menu_olives"] = image("g_int_menu_olives", 0, 34)
NODES["g_int_view_main"] = { type = 0, node_data = at(0, 0) }
NODES["g_int_view_back"] = image("g_int_view_panel", 0, 0)
-- Hidden above the screen until its show effect brings it down.
NODES["g_int_up_main"] = { type = 0, node_data = at(512, -40) }
NODES["g_int_up_back"] = image("g_int_up_band", 0, 0)
NODES["nt_g_int_up_text"] = {
  type = 4,
  font = "font_small_dark",
  h_al = 1,
  v_al = 1,
  text = "",
  node_data = { x = 0, y = -4, hscale = 1, vscale = 1, color = { 255, 74, 52, 30 } },
}

-- A panel slides in fast and settles, and leaves slowly at first and then fast (px/s over the
-- share of the way done); the move ends on arrival.
local function slide_fx(first, last, to_x, to_y)
  return {
    stopflags = 2,
    pos = { 0, 0, to_x or 0, to_y or 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, first, first, 100, last, last } },
  }
end
FX["g_int_menu_show"] = slide_fx(1200, 160)
FX["g_int_menu_hide"] = slide_fx(300, 1500)
FX["g_int_view_show"] = slide_fx(1200, 160)
FX["g_int_view_hide"] = slide_fx(300, 1500)
FX["g_int_up_show"] = slide_fx(600, 120, 512, 26)
FX["g_int_up_hide"] = slide_fx(200, 900, 512, -40)

-- The buttons: the map HUD's round pictures, in the level's group.
local function looks(prefix, file)
  for _, look in ipairs({ "normal", "cover", "pressed" }) do
    picture(prefix .. "_" .. look, "images\\hud\\" .. file .. "_" .. look .. ".png")
    NODES[prefix .. "_" .. look] = image(prefix .. "_" .. look, 0, 0)
  end
end
looks("g_int_button_menu", "button_menu")
looks("g_int_button_help", "button_help")
looks("g_int_button_view", "button_view")
NODES["g_int_no_text"] = { type = 4, font = "font_small_light", h_al = 1, v_al = 1, text = "",
                           node_data = at(0, 0) }

local function round_button(name, look, x, y, size)
  GUI[name] = {
    type = 1,
    name = name,
    node_data = at(x, y),
    width = size,
    height = size,
    cover_sound = "menu_cover",
    up_sound = "menu_up",
    normal_visual = look .. "_normal",
    cover_visual = look .. "_cover",
    pressed_visual = look .. "_pressed",
    normal_text = "g_int_no_text",
    cover_text = "g_int_no_text",
    pressed_text = "g_int_no_text",
    fx_normal_cover = "button_still",
    fx_txt_normal_cover = "button_still",
    fx_cover_cover = "button_cover_in",
    fx_txt_cover_cover = "button_cover_in",
    fx_normal_uncover = "button_still",
    fx_txt_normal_uncover = "button_still",
    fx_cover_uncover = "button_cover_out",
    fx_txt_cover_uncover = "button_cover_out",
    text = "",
  }
end
round_button("g_menu", "g_int_button_menu", -36, -4, 48)
round_button("g_help", "g_int_button_help", 36, -4, 48)
round_button("g_view", "g_int_button_view", 0, -2, 56)

-- The caption: chapter and level counted from 1, then the mode.
g_int_common.texts.up_text = "Chapter %1% · level %2% · %3%"
g_int_common.texts.normal_mode = "Normal"
g_int_common.texts.bonus_mode = "Bonus"
g_int_common.texts.puzzle_mode = "Puzzle"
g_int_common.texts.crash_mode = "Crash"
