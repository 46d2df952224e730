-- The main menu (screen 2), drawn over the city map. Five panels slide between their places:
--
--   a2_main     the marble panel on the left with the way into the game and the menu's buttons,
--               the play button's flash and the sparks along the panel's golden edges
--   a2_player   the player's card at the top right: who plays, and the button to change
--   a2_exit     the exit button at the bottom right
--   a2_view     the button above it that hides the menu to watch the city
--   a2_logo     the game's title over the marble panel; it slides by its own effects
--
-- The four sliding panels take their show and hide places from a2_mainmenu in qelt_game.lua
-- (their node_data places them hidden); keep those places and the hit areas of a2_mainmenu in
-- config/intersects.lua in step. Everything inside a panel is placed from the panel's centre.
--
-- The castle tip (the first main menu after the final comics) dims the screen, lights the hero
-- mode button and explains the castle on a card beside it.
--
-- Resource group "2" holds the pictures that only the main menu shows.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}
texts = texts or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }
local gold = { 255, 255, 214, 120 }

-- Placed by their centres, unless from_corner; blend 0 adds the picture's light to what lies
-- below.
local function picture(name, file, blend, from_corner)
  TEXTURES[name] = { file = file, group = "2" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = from_corner and { 0, 0 } or { 0.5, 0.5 },
    hot_stop_relative = not from_corner,
    blend_mode = blend or 2,
  }
end

local function at(x, y, scale, color)
  return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = color or white }
end

local function image(name, x, y, scale, color)
  return { type = 1, image = name, node_data = at(x, y, scale, color) }
end

local function stretched(name, x, y, hscale, vscale, color)
  return {
    type = 1,
    image = name,
    node_data = { x = x, y = y, hscale = hscale, vscale = vscale, color = color or white },
  }
end

local function text(font, x, y, line, color, max_width, scale)
  return {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    max_width = max_width or 0,
    text = line,
    node_data = at(x, y, scale, color),
  }
end

-- A node that only carries others: the effects run on it and leave its children's own scales
-- and colours alone.
local function carrier(x, y, children, fx)
  return { type = 0, fx = fx, node_data = at(x, y), children = children }
end

picture("a2_panel", "images\\gui\\panel_large.png")
picture("a2_card", "images\\gui\\dialog_frame.png")
picture("a2_title", "images\\logos\\logo_tolvarin.png")
picture("a2_dim", "images\\gui\\dim.png", 2, true)
picture("a2_sparkle", "images\\effects\\fx_sparkle.png", 0)
picture("a2_spark", "images\\effects\\fx_spark.png", 0)
picture("a2_glow", "images\\effects\\fx_glow.png", 0)

------------------------------------------------------------------------------------------------
-- The panels

-- The marble panel (400 x 560); its buttons sit on the marble between the two key bands.
NODES["a2_main"] = carrier(-230, 432, {
  image("a2_panel", 0, 0, 1),
  text("font_small_dark", 0, 206, "Raise Tolvarin from its ruins", { 255, 120, 96, 70 }),
})

-- The player's card: the dialog frame at 60 %, its title band on top.
NODES["a2_player"] = carrier(826, -120, {
  image("a2_card", 0, 0, 0.6),
  text("font_small_light", 0, -76, "Player", white),
})
NODES["a2_nt_player"] = text("font_small_dark", 0, -30, "", ink, 270)

NODES["a2_exit"] = carrier(1130, 724, {})
NODES["a2_view"] = carrier(1130, 668, {})

-- The title, 60 % of the logo, above the marble panel.
NODES["a2_logo"] = carrier(214, -130, { image("a2_title", 0, 0, 0.6) })

-- A panel slides in fast and settles into its place, and leaves slowly at first and then fast
-- (speeds in px/s over the share of the way done); the move ends on arrival.
local function slide_fx(first, last)
  return {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, first, first, 100, last, last } },
  }
end
for _, panel in ipairs({ "main", "player", "exit", "view" }) do
  FX["a2_show_" .. panel] = slide_fx(1500, 180)
  FX["a2_hide_" .. panel] = slide_fx(300, 1800)
end
-- The title drops into its place as it fades in, and rises out as it fades.
FX["a2_show_logo"] = {
  stopflags = 1, lifetime = 700,
  pos = { 0, 0, 214, 82 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 900, 900, 100, 120, 120 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 450, 255, 255 } },
}
FX["a2_hide_logo"] = {
  stopflags = 1, lifetime = 450,
  pos = { 0, 0, 214, -130 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 300, 300, 100, 1200, 1200 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
}

------------------------------------------------------------------------------------------------
-- The buttons

local function button_texts(prefix, font, scale, color_cover)
  NODES[prefix .. "_text"] = text(font, 0, -2, "", white, 0, scale)
  NODES[prefix .. "_text_cover"] = text(font, 0, -2, "", color_cover, 0, scale)
  NODES[prefix .. "_text_pressed"] = text(font, 0, 0, "", white, 0, scale)
end
-- The play button's caption is larger than the others'.
button_texts("a2_play", "font_large_light", 0.7, { 255, 255, 236, 160 })

local function menu_button(name, family, caption, x, y, text_prefix)
  local w, h = 240, 56
  if family == "medium" then w, h = 180, 48 end
  text_prefix = text_prefix or ("button_" .. family)
  GUI[name] = {
    type = 1,
    name = name,
    node_data = at(x, y),
    width = w,
    height = h,
    cover_sound = "menu_cover",
    up_sound = "menu_up",
    normal_visual = "button_" .. family .. "_normal",
    cover_visual = "button_" .. family .. "_cover",
    pressed_visual = "button_" .. family .. "_pressed",
    normal_text = text_prefix .. "_text",
    cover_text = text_prefix .. "_text_cover",
    pressed_text = text_prefix .. "_text_pressed",
    fx_normal_cover = "button_still",
    fx_txt_normal_cover = "button_still",
    fx_cover_cover = "button_cover_in",
    fx_txt_cover_cover = "button_cover_in",
    fx_normal_uncover = "button_still",
    fx_txt_normal_uncover = "button_still",
    fx_cover_uncover = "button_cover_out",
    fx_txt_cover_uncover = "button_cover_out",
    text = caption,
  }
end

-- On the marble panel, from the panel's centre.
local kPlayY = -168
menu_button("a2_play", "wide", "Play", 0, kPlayY, "a2_play")
menu_button("a2_heroes", "wide", "Hero mode", 0, -78)
menu_button("a2_treasures", "wide", "Trophies", 0, -8)
menu_button("a2_player", "wide", "Hero gallery", 0, 62)
menu_button("a2_options", "wide", "Options", 0, 132)
-- On the player's card, the exit panel and the view panel.
menu_button("a2_change", "medium", "Change player", 0, 40)
menu_button("a2_exit", "medium", "Exit", 0, 0)
menu_button("a2_view", "medium", "View the city", 0, 0)

------------------------------------------------------------------------------------------------
-- The play button's flash: a warm glow swells over the button while a star runs along its face.
-- Each flash is a fresh copy of a2_play_hilight, so its effects start from the beginning.

NODES["a2_play_hilight_main"] = carrier(0, kPlayY, {})
FX["a2_play_flash"] = {
  stopflags = 1, lifetime = 900,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 230, 230, 900, 0, 0 } },
}
FX["a2_play_sweep"] = {
  stopflags = 1, lifetime = 700,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 320, 320 } },
  hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 200, 1.1, 1.1, 700, 0.2, 0.2 } },
  angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 180, 180 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255, 550, 255, 255, 700, 0, 0 } },
}
NODES["a2_play_hilight"] = carrier(0, 0, {
  stretched("a2_glow", 0, -2, 2.2, 0.62, { 255, 255, 200, 90 }),
  {
    type = 0,
    fx = "a2_play_sweep",
    fx_end_coords = { 106, -12 },
    node_data = at(-106, -12),
    children = { image("a2_sparkle", 0, 0, 1, { 255, 255, 250, 210 }) },
  },
}, "a2_play_flash")

------------------------------------------------------------------------------------------------
-- The sparks: four pairs down the panel's left and right golden edges. A cascade starts pair 0 at
-- the top and the lower pairs after their pauses (a2_mainmenu.cascade_spark_pause), so a glint
-- runs down both edges at once.

FX["a2_main_cascade_spark"] = {
  stopflags = 1, lifetime = 700,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 250, 1.25, 1.25, 700, 0.1, 0.1 } },
  angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 120, 120 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255, 700, 0, 0 } },
}
local kSparkY = { -232, -96, 40, 176 }
for i = 0, 3 do
  for side = 0, 1 do
    local x = side == 0 and -191 or 191
    NODES["a2_main_cascade_spark_" .. side .. "_" .. i] = carrier(x, kSparkY[i + 1], {
      image("a2_glow", 0, 0, 0.45, { 255, 255, 200, 110 }),
      image("a2_sparkle", 0, 0, 1.5, { 255, 255, 246, 200 }),
      image("a2_spark", 0, 0, 1.2, white),
    })
  end
end

------------------------------------------------------------------------------------------------
-- The castle tip: the screen dims, the hero mode button glows, and a card beside it tells of the
-- castle. Its effects are the help overlay's: a43_app and a43_dis on the dim, a43_block_app and
-- a43_block_dis on the card.

FX["a2_castle_tip_pulse"] = {
  stopflags = 1, lifetime = 1400, restarts = -1,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 700, 1.12, 1.12, 1400, 1, 1 } },
}
NODES["a2_castle_tip_screen"] = carrier(0, 0, {
  stretched("a2_dim", 0, 0, 128, 96, { 220, 255, 255, 255 }),
  carrier(214, 354, {
    stretched("a2_glow", 0, 0, 3.0, 1.15, { 70, 255, 210, 110 }),
    image("a2_sparkle", -122, 0, 1.6, { 255, 255, 240, 170 }),
    image("a2_sparkle", 122, 0, 1.6, { 255, 255, 240, 170 }),
  }, "a2_castle_tip_pulse"),
})

-- The card beside the panel, its pointer towards the hero mode button.
NODES["a2_castle_tip_block"] = carrier(618, 354, {
  image("a2_card", 0, 0, 0.72),
  text("font_small_light", 0, -89, "Your castle", white),
  text("font_small_dark", 0, 86, "Click to go on", { 255, 140, 116, 90 }),
  text("font_large_light", -206, -6, "\194\171", gold, 0, 1.3),
})
NODES["nt_a2_castle_tip_text"] = text("font_small_dark", 0, 4,
  "Tolvarin stands restored. Now the hero mode is open: win its extra levels and build your own "
  .. "castle, stone by stone!", ink, 320)

FX["a43_app"] = FX["a43_app"] or {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255 } },
}
FX["a43_dis"] = FX["a43_dis"] or {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
}
FX["a43_block_app"] = FX["a43_block_app"] or {
  stopflags = 1, lifetime = 500,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.8, 0.8, 350, 1.04, 1.04, 500, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
}
FX["a43_block_dis"] = FX["a43_block_dis"] or {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 400, 0.9, 0.9 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
}

------------------------------------------------------------------------------------------------
-- Texts

-- The card greets every player alike, a new one too.
texts.a2_mainmenu = {
  player_change = "Welcome, %1%!",
  player_create = "Create a player to begin.",
}
