-- The player windows: the player list (window 9, the large window "win_huge_2" with six name
-- plates, the light on the chosen one and five buttons) and the small windows over it and over the
-- city map: the name of a player (16, with the edit "a16_name"), deleting a player (17), a new
-- player (48) and the game mode of a new player (20). The small windows share the frame
-- "win_light_small_2" of the confirmation dialog; everything is placed from the window's centre.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}
texts = texts or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }
local warning_red = { 255, 168, 36, 24 }

local function at(x, y, sx, sy)
  return { x = x, y = y, hscale = sx or 1, vscale = sy or sx or 1, color = white }
end

local function line(font, y, words, color, max_width, scale)
  return {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    max_width = max_width or 0,
    text = words,
    node_data = { x = 0, y = y, hscale = scale or 1, vscale = scale or 1, color = color },
  }
end

-- The title in the band, the message on the marble of the small window.
local function small_content(title, message)
  return {
    type = 0,
    node_data = at(0, 0),
    children = {
      line("font_large_light", -101, title, white, 0, 0.72),
      line("font_small_dark", -46, message, ink, 350),
    },
  }
end

local function picture(name, file)
  TEXTURES[name] = { file = "images\\gui\\" .. file .. ".png", group = "windows" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

------------------------------------------------------------------------------------------------
-- Window 9: the list, on its own large window: the title band lies 239 px above the centre (y
-- 13..65 of the 640 x 560 picture), the marble reaches 255 px below it.

picture("win_huge", "dialog_huge")
for _, look in ipairs({ "normal", "cover", "pressed" }) do
  picture("name_plate_" .. look, "name_plate_" .. look)
  NODES["name_plate_" .. look] = { type = 1, image = "name_plate_" .. look, node_data = at(0, 0) }
end
picture("name_plate_light", "name_plate_light")
NODES["name_plate_text"] = line("font_small_dark", -2, "", ink)
NODES["name_plate_text_pressed"] = line("font_small_dark", 0, "", ink)

NODES["win_huge_2"] = {
  type = 0,
  node_data = at(512, 384),
  children = {
    { type = 1, image = "win_huge", node_data = at(0, 0) },
  },
}
NODES["a9_win"] = {
  type = 0,
  node_data = at(0, 0),
  children = {
    line("font_large_light", -241, "Players", white, 0, 0.8),
    line("font_small_dark", -178, "Choose who plays", ink, 500),
  },
}

-- The six name plates: two columns of three.
local function name_plate(name, x, y)
  GUI[name] = {
    type = 1,
    name = name,
    node_data = at(x, y),
    width = 240,
    height = 56,
    cover_sound = "menu_cover",
    up_sound = "menu_up",
    normal_visual = "name_plate_normal",
    cover_visual = "name_plate_cover",
    pressed_visual = "name_plate_pressed",
    normal_text = "name_plate_text",
    cover_text = "name_plate_text",
    pressed_text = "name_plate_text_pressed",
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
local plates = {
  { -130, -116 }, { 130, -116 },
  { -130, -48 }, { 130, -48 },
  { -130, 20 }, { 130, 20 },
}
for i, place in ipairs(plates) do
  name_plate("a9_slot_" .. i, place[1], place[2])
end

-- The light on the chosen plate: a warm glow that breathes.
FX["a9_light_glow"] = {
  stopflags = 0,
  pos = { 0, 0, 0, 0 },
  color_a = {
    type = 1, param = 0, period = 1,
    data = { 0, 150, 150, 700, 230, 230, 1400, 150, 150 },
  },
}
NODES["a9_light"] = {
  type = 0,
  fx = "a9_light_glow",
  node_data = at(-5000, -5000),
  children = {
    { type = 1, image = "name_plate_light", node_data = at(0, -1) },
  },
}

medium_button("a9_add", "Add", -190, 104)
medium_button("a9_rename", "Rename", 0, 104)
medium_button("a9_delete", "Delete", 190, 104)
medium_button("a9_ok", "OK", -100, 184)
medium_button("a9_cancel", "Cancel", 100, 184)

------------------------------------------------------------------------------------------------
-- Window 16: the name. The edit keeps a name within its "max_width", about 14 letters.

texts.a16_player_add = {
  player_default = "Player",
}

NODES["a16_add_win"] = small_content("New player", "What is your name?")
NODES["a16_rename_win"] = small_content("Rename player", "The new name of this player:")
NODES["nt_a16_add_wrong"] = line("font_small_dark", 28, "That name is taken. Choose another.",
  warning_red, 360)
FX["a16_wrong_app"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
}

local function name_edit()
  GUI["a16_name"] = {
    type = 5,
    name = "a16_name",
    node_data = at(0, -8),
    width = 320,
    height = 44,
    max_width = 180,
    background = { "edit_field", at(0, 0) },
    cursor = "edit_cursor",
    text = { "field_text", at(0, -1) },
  }
end
name_edit()
medium_button("a16_add_ok", "OK", 0, 74)
medium_button("a16_rename_ok", "OK", -96, 74)
medium_button("a16_rename_cancel", "Cancel", 96, 74)
-- The menus stand a step above the window: the edit's field lies a little below its menu, and
-- must still be drawn over the window's picture.
local above = { x = 0, y = 0, z = 1, hscale = 1, vscale = 1, color = white }
GUI["a16_player_add"] = {
  type = 6, name = "a16_player_add", node_data = above, "a16_name", "a16_add_ok",
}
GUI["a16_player_rename"] = {
  type = 6, name = "a16_player_rename", node_data = above, "a16_name", "a16_rename_ok",
  "a16_rename_cancel",
}

------------------------------------------------------------------------------------------------
-- Windows 17 and 48: yes or no.

local function question(prefix, menu, title, message, yes_text, no_text)
  NODES[prefix .. "_win"] = small_content(title, message)
  medium_button(prefix .. "_yes", yes_text, -96, 66)
  medium_button(prefix .. "_no", no_text, 96, 66)
  GUI[menu] = { type = 6, name = menu, node_data = at(0, 0), prefix .. "_yes", prefix .. "_no" }
end
question("a17", "a17_player_delete", "Delete player",
  "Delete this player? Their city and trophies will be lost.", "Yes", "No")
question("a48", "a48_player_new", "New player",
  "Start a new game as a new player? You will name the new player in the city.", "Yes", "No")

------------------------------------------------------------------------------------------------
-- Window 20: the game mode.

NODES["a20_win"] = small_content("Choose your game",
  "Timed: race the clock for extra gold. Relaxed: take all the time you like.")
medium_button("a20_timed", "Timed", -96, 66)
medium_button("a20_relax", "Relaxed", 96, 66)
GUI["a20_dif"] = { type = 6, name = "a20_dif", node_data = at(0, 0), "a20_timed", "a20_relax" }
