FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
TEXTURES["font_small_light"] = { file = "fonts\\font_small_light.png", group = "fonts" }
IMAGES["font_small_light"] = {
  name = "font_small_light", tex = "font_small_light",
  x = 0, y = 0, w = 21, h = 24, hot_spot = {0, 0}, blend_mode = 2, frames = 327,
}
FONTS["font_small_light"] = {
  image = "font_small_light", num_symbols = 12, fw = 21, fh = 24, dh = 0,
  w = { 6, 7, 9, 15, 12, 18, 14, 6, 8, 8, 11, 15 },
  k = { 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1 },
  char_map = { [32] = 0, [33] = 1, [65] = 2, [66] = 3, [67] = 4, [97] = 5, [98] = 6,
    [99] = 7, [48] = 8, [49] = 9, [198] = 10, [8212] = 11 },
}
TEXTURES["font_small_dark"] = { file = "fonts\\font_small_dark.png", group = "fonts" }
IMAGES["font_small_dark"] = {
  name = "font_small_dark", tex = "font_small_dark",
  x = 0, y = 0, w = 21, h = 24, hot_spot = {0, 0}, blend_mode = 2, frames = 327,
}
FONTS["font_small_dark"] = {
  image = "font_small_dark", num_symbols = 12, fw = 21, fh = 24, dh = 0,
  w = { 6, 7, 9, 15, 12, 18, 14, 6, 8, 8, 11, 15 },
  k = { 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1 },
  char_map = { [32] = 0, [33] = 1, [65] = 2, [66] = 3, [67] = 4, [97] = 5, [98] = 6,
    [99] = 7, [48] = 8, [49] = 9, [198] = 10, [8212] = 11 },
}
SOUNDS = { menu_cover = {"sounds\\hover.wav", 0, false, 100}, menu_up = {"sounds\\click.wav", 0, false, 100} }
-- Textures and sprites of the engine's own pictures (data/images/, made by tools/artgen; their
-- sizes and hot spots are in images/art_index.lua). Each sprite covers its whole picture.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}

local function picture(name, file, hot_spot, relative)
  TEXTURES[name] = { file = file, group = "engine" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = hot_spot,
    hot_stop_relative = relative,
    blend_mode = 2,
  }
end

-- Mouse pointers: the hot spot is the pixel that points.
picture("cursor_arrow", "images\\cursors\\cursor_arrow.png", { 2, 2 }, false)
picture("cursor_hand", "images\\cursors\\cursor_hand.png", { 12, 1 }, false)

-- Buttons, placed by their centres. A face (without caption) is centred on (w/2, (h-3)/2) of its
-- picture, 2 px above the picture's centre; the pressed picture draws it 2 px lower, on the centre.
for _, family in ipairs({ "wide", "medium", "small", "close" }) do
  for _, look in ipairs({ "normal", "cover", "pressed" }) do
    local name = "button_" .. family .. "_" .. look
    picture(name, "images\\gui\\" .. name .. ".png", { 0.5, 0.5 }, true)
  end
end

-- Form controls: the edit field, the check box's two states and the slider. The knob is placed by
-- the centre of its round face, one pixel above the picture's centre.
picture("edit_field", "images\\gui\\edit_field.png", { 0.5, 0.5 }, true)
picture("checkbox_unchecked", "images\\gui\\checkbox_unchecked.png", { 0.5, 0.5 }, true)
picture("checkbox_checked", "images\\gui\\checkbox_checked.png", { 0.5, 0.5 }, true)
picture("slider_track", "images\\gui\\slider_track.png", { 0.5, 0.5 }, true)
picture("slider_knob", "images\\gui\\slider_knob.png", { 14, 13 }, false)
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

-- A demo window of form controls, centred on the screen: a list, an edit field, a check box and
-- a slider, each found in the menu by its name.
NODES["demo_check_label"] = {
  type = 4,
  font = "font_small_light",
  text = "Sound effects",
  h_al = 0,
  v_al = 1,
  node_data = at(0, 0),
}
GUI["demo_list"] = {
  type = 2,
  name = "demo_list",
  node_data = at(0, -150),
  width = 420,
  height = 48,
  background = { "edit_field", at(0, 0) },
  button_left = { "list_left", at(-190, 0) },
  button_right = { "list_right", at(190, 0) },
  text = { "field_text", at(0, -1) },
  caption = { "Easy", "Normal", "Hard" },
}
GUI["demo_edit"] = {
  type = 5,
  name = "demo_edit",
  node_data = at(0, -60),
  width = 320,
  height = 44,
  max_width = 280,
  background = { "edit_field", at(0, 0) },
  cursor = "edit_cursor",
  text = { "field_text", at(0, -1) },
}
GUI["demo_check"] = {
  type = 4,
  name = "demo_check",
  node_data = at(-140, 20),
  width = 32,
  height = 32,
  button_checked = { "check_on", at(0, 0) },
  button_unchecked = { "check_off", at(0, 0) },
  text = { "demo_check_label", at(28, -1) },
}
GUI["demo_slider"] = {
  type = 3,
  name = "demo_slider",
  node_data = at(0, 100),
  width = 300,
  height = 28,
  button = "slider_knob",
  background = "slider_track",
  foreground = "slider_fill",
  min_value = 0,
  max_value = 100,
}
GUI["demo_menu"] = {
  type = 6,
  name = "demo_menu",
  node_data = at(512, 384),
  "demo_list",
  "demo_edit",
  "demo_check",
  "demo_slider",
}
