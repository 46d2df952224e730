-- The map reels' windows (screen 30): a message window in two sizes placed by its centre, the
-- texts shown in it, its ok, yes and no buttons, and the arrow that points at what the text is
-- about. Window and arrow are drawn by the reel itself, over the map and its HUD.
--
-- A window's effects run on its carrier node and scale and fade everything under it; the reel
-- moves on only when the hiding effect has ended, so each effect finishes (stopflags 1 with a
-- lifetime).
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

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

for _, size in ipairs({ "small", "large" }) do
  picture("a30_win_" .. size, "images\\reels\\reel_win_" .. size .. ".png")
  NODES["a30_win_" .. size] = {
    type = 0,
    node_data = at(512, 384),
    children = { { type = 1, image = "a30_win_" .. size, node_data = at(0, 0) } },
  }
end

for _, dir in ipairs({ "down", "left", "up", "right" }) do
  picture("a30_arrow_" .. dir, "images\\reels\\reel_arrow_" .. dir .. ".png")
  NODES["a30_arrow_" .. dir] = {
    type = 0,
    node_data = at(0, 0),
    children = { { type = 1, image = "a30_arrow_" .. dir, node_data = at(0, 0) } },
  }
end
-- A window that points at nothing.
NODES["a30_arrow_none"] = { type = 0, node_data = at(0, 0) }

FX["a30_win_app"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.9, 0.9, 170, 1.03, 1.03, 250, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 170, 255, 255 } },
}
FX["a30_win_dis"] = {
  stopflags = 1, lifetime = 200,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 0.92, 0.92 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } },
}
FX["a30_arrow_app"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
}
FX["a30_arrow_dis"] = {
  stopflags = 1, lifetime = 150,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 150, 0, 0 } },
}

-- A text of the window: lines centred on the window's centre, a little above it when the window
-- has buttons below.
local function text(name, words, width, y)
  NODES[name] = {
    type = 4,
    font = "font_small_dark",
    h_al = 1,
    v_al = 1,
    max_width = width,
    text = words,
    node_data = { x = 0, y = y or 0, hscale = 1, vscale = 1, color = ink },
  }
end

-- The buttons sit in the large window's lower part.
medium_button("a30_ok", "OK", 0, 72)
medium_button("a30_yes", "Yes", -96, 72)
medium_button("a30_no", "No", 96, 72)

text("a30_txt_welcome",
  "Welcome to Tolvarin! The war has left our city in ruins. Win the levels, earn gold and build " ..
  "it up again. First, tell us your name.", 400, -30)
text("a30_txt_play", "Press Play to start your first level.", 320)
text("a30_txt_firstbuild",
  "Your first house stands! Edip, our guide, will walk the city with you and show you more.",
  400, -30)
text("a30_txt_forb_1", "Buy a building in the shop before you play on.", 400, -30)
text("a30_txt_forb_2", "The shop has a building you can afford. Build it first!", 400, -30)
text("a30_txt_forb_3", "Gold is there to be spent: open the shop and build.", 400, -30)
text("a30_txt_forb_4", "You have gold to build with. Shall I tell you how the shop works?", 400,
  -30)
text("a30_txt_shop_tip",
  "Click a building on the shop's shelf to buy it; it goes up on its ruin at once.", 320)
