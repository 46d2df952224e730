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

-- Form controls. A picture button has a picture for each look (IMAGES names) and the wide
-- button's captions, sounds and FX; a pressed picture given as a colour is the normal picture
-- tinted with it.
local function picture_node(name, image, color)
  NODES[name] = {
    type = 1,
    image = image,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = color or white },
  }
end

local pressed_tint = { 255, 200, 200, 200 }

local function picture_button(name, normal, cover, pressed, w, h, text)
  picture_node(name .. "_normal", normal)
  picture_node(name .. "_cover", cover)
  if type(pressed) == "table" then
    picture_node(name .. "_pressed", normal, pressed)
  else
    picture_node(name .. "_pressed", pressed)
  end
  GUI[name] = {
    type = 1,
    name = name,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
    width = w,
    height = h,
    cover_sound = "menu_cover",
    up_sound = "menu_up",
    normal_visual = name .. "_normal",
    cover_visual = name .. "_cover",
    pressed_visual = name .. "_pressed",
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

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

-- Dark text centred on the light field pictures.
NODES["field_text"] = {
  type = 4,
  font = "font_small_dark",
  h_al = 1,
  v_al = 1,
  node_data = at(0, 0),
}
picture_node("edit_field", "edit_field")
picture_node("slider_track", "slider_track")
-- The filled part of the track: the track's picture in gold, shown from the left.
picture_node("slider_fill", "slider_track", { 255, 255, 214, 90 })

-- An edit field's cursor blinks: shown for half a second, hidden for half a second. Placing it
-- restarts the blink, so it shows at once after each typed character.
FX["edit_cursor_blink"] = {
  stopflags = 0,
  pos = { 0, 0, 0, 0 },
  color_a = {
    type = 1, param = 0, period = 1,
    data = { 0, 255, 255, 500, 255, 255, 500, 0, 0, 1000, 0, 0 },
  },
}
NODES["edit_cursor"] = {
  type = 4,
  font = "font_small_dark",
  text = "|",
  h_al = 1,
  v_al = 1,
  fx = "edit_cursor_blink",
  node_data = at(0, 0),
}

picture_button("list_left", "button_small_normal", "button_small_cover", "button_small_pressed",
  48, 48, "<")
picture_button("list_right", "button_small_normal", "button_small_cover", "button_small_pressed",
  48, 48, ">")
picture_button("check_on", "checkbox_checked", "checkbox_checked", pressed_tint, 32, 32, "")
picture_button("check_off", "checkbox_unchecked", "checkbox_unchecked", pressed_tint, 32, 32, "")
picture_button("slider_knob", "slider_knob", "slider_knob", pressed_tint, 28, 28, "")
