-- The view mode (screen 31): a small panel at the bottom of the screen with the button back to the
-- menu or the HUD. It slides between a31_view.panel_hide_pos and panel_show_pos of qelt_game.lua;
-- keep those in step with the hit area a31_view.main of config/intersects.lua. Its pictures are
-- the HUD's (resource group "3") and stay loaded with it.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}

local white = { 255, 255, 255, 255 }

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

TEXTURES["a31_panel"] = { file = "images\\hud\\view_mode_panel.png", group = "3" }
IMAGES["a31_panel"] = {
  name = "a31_panel",
  tex = "a31_panel",
  texture_bounded = true,
  hot_spot = { 0.5, 0.5 },
  hot_stop_relative = true,
  blend_mode = 2,
}

-- The panel is the button: its hit area is the panel's picture (240 x 84), and its looks are the
-- round back icon at the left and the word "Back" beside it, on the plaque the panel draws.
NODES["a31_main"] = {
  type = 0,
  node_data = at(0, 0),
  children = {
    { type = 1, image = "a31_panel", node_data = at(0, 0) },
  },
}

for _, look in ipairs({ "normal", "cover", "pressed" }) do
  NODES["a31_back_" .. look] = { type = 1, image = "a3_button_back_" .. look, node_data = at(-64, -2) }
end
-- The word moves down with the pressed icon.
local function caption(y)
  return {
    type = 4, font = "font_small_dark", h_al = 1, v_al = 1, text = "",
    node_data = { x = 30, y = y, hscale = 1, vscale = 1, color = { 255, 74, 52, 30 } },
  }
end
NODES["a31_back_text"] = caption(-2)
NODES["a31_back_text_cover"] = caption(-2)
NODES["a31_back_text_pressed"] = caption(0)

GUI["a31_back"] = {
  type = 1,
  name = "a31_back",
  node_data = at(0, 0),
  width = 240,
  height = 84,
  cover_sound = "menu_cover",
  up_sound = "menu_up",
  normal_visual = "a31_back_normal",
  cover_visual = "a31_back_cover",
  pressed_visual = "a31_back_pressed",
  normal_text = "a31_back_text",
  cover_text = "a31_back_text_cover",
  pressed_text = "a31_back_text_pressed",
  fx_normal_cover = "button_still",
  fx_txt_normal_cover = "button_still",
  fx_cover_cover = "button_cover_in",
  fx_txt_cover_cover = "button_cover_in",
  fx_normal_uncover = "button_still",
  fx_txt_normal_uncover = "button_still",
  fx_cover_uncover = "button_cover_out",
  fx_txt_cover_uncover = "button_cover_out",
  text = "Back",
}

-- In fast and settling; out slowly at first; the last slide-out quicker still.
local function slide_fx(first, last)
  return {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, first, first, 100, last, last } },
  }
end
FX["a31_show"] = slide_fx(900, 140)
FX["a31_hide"] = slide_fx(150, 900)
FX["a31_vanish"] = slide_fx(400, 1400)
