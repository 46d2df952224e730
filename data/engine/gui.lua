-- GUI elements, loaded by name. An element is placed by its centre; "width" and "height" are its
-- hit area. A button's looks sit on carriers whose FX animate them: at rest every carrier holds
-- the starting state of its cover FX, so the cover look starts transparent and fades in.
GUI = GUI or {}
NODES = NODES or {}
FX = FX or {}

local white = { 255, 255, 255, 255 }

-- A look that stays as it is.
FX["button_still"] = { stopflags = 1, lifetime = 0, pos = { 0, 0, 0, 0 } }
-- The cover look fading in when the mouse enters, and out when it leaves.
FX["button_cover_in"] = {
  stopflags = 1, lifetime = 150,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
}
FX["button_cover_out"] = {
  stopflags = 1, lifetime = 150,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 150, 0, 0 } },
}

-- The wide button's faces and captions. A caption sits on the face's centre, 2 px above the
-- picture's centre, and moves 2 px down with the pressed face.
for _, look in ipairs({ "normal", "cover", "pressed" }) do
  NODES["button_wide_" .. look] = {
    type = 1,
    image = "button_wide_" .. look,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
  }
end
NODES["button_wide_text"] = {
  type = 4,
  font = "font_small_light",
  h_al = 1,
  v_al = 1,
  node_data = { x = 0, y = -2, hscale = 1, vscale = 1, color = white },
}
NODES["button_wide_text_cover"] = {
  type = 4,
  font = "font_small_light",
  h_al = 1,
  v_al = 1,
  node_data = { x = 0, y = -2, hscale = 1, vscale = 1, color = { 255, 255, 236, 160 } },
}
NODES["button_wide_text_pressed"] = {
  type = 4,
  font = "font_small_light",
  h_al = 1,
  v_al = 1,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
}

-- A wide button with the look, sounds and FX that menu buttons share.
local function wide_button(name, text, x, y)
  GUI[name] = {
    type = 1,
    name = name,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = white },
    width = 240,
    height = 56,
    cover_sound = "menu_cover",
    up_sound = "menu_up",
    normal_visual = "button_wide_normal",
    cover_visual = "button_wide_cover",
    pressed_visual = "button_wide_pressed",
    normal_text = "button_wide_text",
    cover_text = "button_wide_text_cover",
    pressed_text = "button_wide_text_pressed",
    fx_normal_cover = "button_still",
    fx_txt_normal_cover = "button_still",
    fx_cover_cover = "button_cover_in",
    fx_txt_cover_cover = "button_cover_in",
    fx_normal_uncover = "button_still",
    fx_txt_normal_uncover = "button_still",
    fx_cover_uncover = "button_cover_out",
    fx_txt_cover_uncover = "button_cover_out",
    text = text,
  }
end

wide_button("demo_button", "Start", 512, 560)
