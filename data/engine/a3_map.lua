-- The map HUD (screen 3), drawn over the city map between levels. Six panels slide between the
-- places of a3_map in qelt_game.lua (their node_data places them at the origin; the HUD puts them
-- at their hidden places when it opens):
--
--   a3_menu_main   top left: the menu button (back to the main menu) and the help button
--   a3_view_main   bottom left: the button that hides the HUD to watch the city
--   a3_play_main   bottom right: the play button, tinted by a3_map's two colours
--   a3_buy_main    bottom middle: the buy strip with its four slot frames
--   a3_gold_main   top right: the player's gold
--   a3_back_main   right: the shop's back button
--
-- Keep the places and the hit areas of a3_map in config/intersects.lua in step. Everything in a
-- panel is placed from the panel's centre. Resource group "3" holds the HUD's pictures.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}
texts = texts or {}

local white = { 255, 255, 255, 255 }

local function picture(name, file)
  TEXTURES[name] = { file = file, group = "3" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

local function at(x, y, scale, color)
  return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = color or white }
end

local function image(name, x, y)
  return { type = 1, image = name, node_data = at(x, y) }
end

local function carrier(x, y, children, fx)
  return { type = 0, fx = fx, node_data = at(x, y), children = children }
end

local function text(font, x, y, line, color, max_width)
  return {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    max_width = max_width or 0,
    text = line,
    node_data = at(x, y, 1, color),
  }
end

for _, name in ipairs({ "menu_panel", "view_panel", "back_panel", "buy_strip", "gold_panel",
                        "reminder_arrow" }) do
  picture("a3_" .. name, "images\\hud\\" .. name .. ".png")
end

------------------------------------------------------------------------------------------------
-- The panels

NODES["a3_menu_main"] = carrier(0, 0, { image("a3_menu_panel", 0, 0) })
NODES["a3_view_main"] = carrier(0, 0, { image("a3_view_panel", 0, 0) })
NODES["a3_play_main"] = carrier(0, 0, {})
NODES["a3_buy_main"] = carrier(0, 0, { image("a3_buy_strip", 0, 0) })
NODES["a3_gold_main"] = carrier(0, 0, { image("a3_gold_panel", 0, 0) })
NODES["a3_back_main"] = carrier(0, 0, { image("a3_back_panel", 0, 0) })

-- The gold, right of the coin stack on the gold panel.
NODES["nt_a3_gold_num"] = text("font_large_light", 22, -2, "0", white)

-- A panel slides in fast and settles, and leaves slowly at first and then fast (px/s over the
-- share of the way done); the move ends on arrival.
local function slide_fx(first, last)
  return {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, first, first, 100, last, last } },
  }
end
for _, panel in ipairs({ "menu", "view", "play", "buy", "gold", "back" }) do
  FX["a3_show_" .. panel] = slide_fx(1200, 160)
  FX["a3_hide_" .. panel] = slide_fx(300, 1500)
end

------------------------------------------------------------------------------------------------
-- The buttons: a picture for each look, the play button's caption on its face.

local function looks(prefix, file)
  for _, look in ipairs({ "normal", "cover", "pressed" }) do
    picture(prefix .. "_" .. look, "images\\hud\\" .. file .. "_" .. look .. ".png")
    NODES[prefix .. "_" .. look] = image(prefix .. "_" .. look, 0, 0)
  end
end
looks("a3_button_menu", "button_menu")
looks("a3_button_help", "button_help")
looks("a3_button_view", "button_view")
looks("a3_button_back", "button_back")
looks("a3_button_play", "button_play")

NODES["a3_play_text"] = text("font_large_light", 14, -4, "", white)
NODES["a3_play_text_cover"] = text("font_large_light", 14, -4, "", { 255, 255, 240, 190 })
NODES["a3_play_text_pressed"] = text("font_large_light", 14, -2, "", white)
NODES["a3_no_text"] = text("font_small_light", 0, 0, "", white)

local function hud_button(name, look, x, y, w, h, caption, text_prefix)
  text_prefix = text_prefix or "a3_no_text"
  GUI[name] = {
    type = 1,
    name = name,
    node_data = at(x, y),
    width = w,
    height = h,
    cover_sound = "menu_cover",
    up_sound = "menu_up",
    normal_visual = look .. "_normal",
    cover_visual = look .. "_cover",
    pressed_visual = look .. "_pressed",
    normal_text = text_prefix,
    cover_text = text_prefix == "a3_no_text" and text_prefix or (text_prefix .. "_cover"),
    pressed_text = text_prefix == "a3_no_text" and text_prefix or (text_prefix .. "_pressed"),
    fx_normal_cover = "button_still",
    fx_txt_normal_cover = "button_still",
    fx_cover_cover = "button_cover_in",
    fx_txt_cover_cover = "button_cover_in",
    fx_normal_uncover = "button_still",
    fx_txt_normal_uncover = "button_still",
    fx_cover_uncover = "button_cover_out",
    fx_txt_cover_uncover = "button_cover_out",
    text = caption or "",
  }
end
hud_button("a3_menu", "a3_button_menu", -34, -2, 48, 48)
hud_button("a3_help", "a3_button_help", 34, -2, 48, 48)
hud_button("a3_view", "a3_button_view", 0, -2, 56, 56)
hud_button("a3_back", "a3_button_back", 0, -2, 48, 48)
hud_button("a3_play", "a3_button_play", 0, 0, 212, 76, "Play", "a3_play_text")

------------------------------------------------------------------------------------------------
-- The reminder: a gold arrow over the play button (or a build slot) that bobs and glows. Each
-- move of the reminder is a fresh copy, so its effect starts from the beginning.

FX["a3_reminder_pulse"] = {
  stopflags = 1, lifetime = 900, restarts = -1,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.15, 1.15, 900, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.15, 1.15, 900, 1, 1 } },
}
NODES["a3_reminder_play"] = carrier(0, -78, {
  carrier(0, 0, { image("a3_reminder_arrow", 0, 0) }, "a3_reminder_pulse"),
})
NODES["a3_reminder_slot"] = carrier(0, -70, {
  carrier(0, 0, { image("a3_reminder_arrow", 0, 0) }, "a3_reminder_pulse"),
})
FX["a3_reminder_show"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
}
FX["a3_reminder_hide"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } },
}

------------------------------------------------------------------------------------------------
-- The hover hints of the HUD (covernode.lua's interface a3_map_info).

local function hint_text(name, line)
  NODES[name] = text("font_small_dark", 160, 32, line, white, 288)
  NODES[name].vivid_letters = true
end
hint_text("nt_hint_a3_menu", "Back to the main menu")
hint_text("nt_hint_a3_help", "How the city map works")
hint_text("nt_hint_a3_view", "Hide the panels and look at the city")
hint_text("nt_hint_a3_play", "Play the next level and win gold")
hint_text("nt_hint_a3_gold", "Your gold: spend it on the city's buildings")
