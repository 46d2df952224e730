-- The results window of a won level (screen 7): the scroll "a7_scrool" with its four rows (the
-- gold collected, the gold for the score, the gold for the time left or the chests, the total),
-- the covers of the bonus and untimed layouts, the rows' values and icons, the OK buttons, the
-- flashes where rows land, and the captions that the timer panel's summary counts up and flies
-- into the rows. Everything on the scroll is placed from its centre; the rows' centres lie at
-- y -96, -28, 40 and 124, their icons at x -156.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }
local gold = { 255, 255, 226, 120 }

local function at(x, y, scale)
  return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = white }
end

local function picture(name, file)
  TEXTURES[name] = { file = "images\\results\\" .. file .. ".png", group = "100" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

local function text(font, x, y, line, color, h_al)
  return {
    type = 4,
    font = font,
    h_al = h_al or 1,
    v_al = 1,
    text = line or "",
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = color or white },
  }
end

for _, p in ipairs({ "scroll", "cover_notime", "cover_bonus", "icon_gold", "icon_score",
                     "icon_time", "icon_chests", "icon_total", "burst", "burst_total" }) do
  picture("a7_" .. p, p)
end

local rows = { gold = -96, score = -28, time = 40, total = 124 }
local icon_x, label_x, value_x = -156, -120, 176

-- The scroll with its title and the labels of the four rows.
NODES["a7_scrool"] = {
  type = 1,
  image = "a7_scroll",
  node_data = at(512, 360),
  children = {
    text("font_large_dark", 0, -158, "Level complete!", ink),
    text("font_small_dark", label_x, rows.gold, "Gold collected", ink, 0),
    text("font_small_dark", label_x, rows.score, "Gold for the score", ink, 0),
    text("font_small_dark", label_x, rows.time, "Gold for the time left", ink, 0),
    text("font_large_dark", label_x, rows.total, "Total", ink, 0),
  },
}

-- The untimed layout hides the time row; the bonus layout turns it into the chests' row.
NODES["a7_notime_cover"] = { type = 1, image = "a7_cover_notime", node_data = at(0, rows.time) }
NODES["a7_bonus_cover"] = {
  type = 1,
  image = "a7_cover_bonus",
  node_data = at(0, rows.time),
  children = {
    text("font_small_dark", label_x, -10, "Gold from the chests", ink, 0),
    text("font_small_dark", label_x, 12, "Chests opened:", ink, 0),
  },
}

-- The rows' values, right-aligned at the end of the rows (the same places in every layout); the
-- number of chests opened sits under the chests' label.
local function value(name, y, font)
  NODES[name] = text(font or "font_large_dark", value_x, y, "", ink, 2)
end
for _, layout in ipairs({ "normal", "notime" }) do
  value("nt_a7_" .. layout .. "_gold", rows.gold)
  value("nt_a7_" .. layout .. "_score", rows.score)
  value("nt_a7_" .. layout .. "_time", rows.time)
  value("nt_a7_" .. layout .. "_total", rows.total)
end
NODES["nt_a7_normal_chests"] = text("font_small_dark", 20, rows.time + 12, "", ink, 0)

local function icon(name, image, y)
  NODES[name] = { type = 1, image = image, node_data = at(icon_x, y) }
end
for _, layout in ipairs({ "normal", "notime" }) do
  icon("a7_icon_" .. layout .. "_gold", "a7_icon_gold", rows.gold)
  icon("a7_icon_" .. layout .. "_score", "a7_icon_score", rows.score)
end
icon("a7_icon_normal_time", "a7_icon_time", rows.time)
icon("a7_icon_normal_total", "a7_icon_total", rows.total)

-- The flashes where a row lands (placed at the row's icon) and where the total lands.
NODES["a7_fx_result_land"] = {
  type = 1,
  image = "a7_burst",
  fx = "a7_land_flash",
  node_data = at(0, 0),
}
NODES["a7_fx_total_land"] = {
  type = 1,
  image = "a7_burst_total",
  fx = "a7_land_flash",
  node_data = at(0, rows.total),
}

-- Where a caption starts its flight: a small flash on the timer panel (in the window's effect
-- pool, so in screen coordinates).
for _, name in ipairs({ "a7_gold_start", "a7_score_start", "a7_time_start" }) do
  NODES[name] = { type = 1, image = "a7_burst", fx = "a7_start_flash", node_data = at(0, 0, 0.6) }
end

-- The captions of the summary: "+gold" on the timer panel, flying into the rows.
for _, name in ipairs({ "nt_a7_ls_gold", "nt_a7_ls_score", "nt_a7_ls_time" }) do
  NODES[name] = text("font_large_light", 0, 0, "", gold)
end

-- The continue prompt under the scroll (it shows once the total has landed).
NODES["nt_a7_ls_continue"] = text("font_small_light", 512, 660,
  "Click anywhere to continue", white)

-- The OK buttons below the scroll.
medium_button("a7_ok_normal", "OK", 0, 246)
medium_button("a7_ok_notime", "OK", 0, 246)

local function fade(from, to, ms)
  return { type = 1, param = 0, data = { 0, from, from, ms, to, to } }
end
local still = { 0, 0, 0, 0 }

-- A row's icon and value pop in; the total a little larger; on a skip without the bounce.
FX["a7_icon_app"] = {
  stopflags = 1, lifetime = 300, pos = still,
  hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 200, 1.2, 1.2, 300, 1, 1 } },
  color_a = fade(0, 255, 150),
}
FX["a7_icon_total_app"] = {
  stopflags = 1, lifetime = 400, pos = still,
  hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 250, 1.35, 1.35, 400, 1, 1 } },
  color_a = fade(0, 255, 200),
}
FX["a7_icon_total_app_skip"] = {
  stopflags = 1, lifetime = 150, pos = still, color_a = fade(0, 255, 150),
}
FX["a7_result_app"] = {
  stopflags = 1, lifetime = 300, pos = still,
  hscale = { type = 1, param = 0, data = { 0, 1.6, 1.6, 300, 1, 1 } },
  color_a = fade(0, 255, 200),
}
FX["a7_result_total_app"] = {
  stopflags = 1, lifetime = 450, pos = still,
  hscale = { type = 1, param = 0, data = { 0, 2, 2, 300, 0.9, 0.9, 450, 1, 1 } },
  color_a = fade(0, 255, 250),
}
FX["a7_result_total_app_skip"] = {
  stopflags = 1, lifetime = 150, pos = still, color_a = fade(0, 255, 150),
}
-- The flashes grow and fade.
FX["a7_land_flash"] = {
  stopflags = 1, lifetime = 500, pos = still,
  hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 500, 1.4, 1.4 } },
  color_a = fade(255, 0, 500),
}
FX["a7_start_flash"] = {
  stopflags = 1, lifetime = 400, pos = still,
  hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 400, 0.9, 0.9 } },
  color_a = fade(255, 0, 400),
}
-- The continue prompt comes and goes.
FX["a7_continue_app"] = { stopflags = 1, lifetime = 400, pos = still, color_a = fade(0, 255, 400) }
FX["a7_continue_dis"] = { stopflags = 1, lifetime = 250, pos = still, color_a = fade(255, 0, 250) }

-- The summary's captions: the panel's counter fades as its amount leaves; a caption appears where
-- it counts, swells before its flight (fly_1, in place), then flies from the start to the end
-- point and is gone on arrival (fly_2).
FX["a7_g_gold_dis"] = { stopflags = 1, lifetime = 300, pos = still, color_a = fade(255, 0, 300) }
FX["a7_g_score_inc"] = { stopflags = 1, lifetime = 200, pos = still, color_a = fade(0, 255, 200) }
FX["a7_g_time_inc"] = { stopflags = 1, lifetime = 200, pos = still, color_a = fade(0, 255, 200) }
for _, row in ipairs({ "gold", "score", "time" }) do
  -- Longer than the summary's 300 ms wait, which starts the flight.
  FX["a7_g_" .. row .. "_fly_1"] = {
    stopflags = 1, lifetime = 2000, pos = still,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 1.3, 1.3 } },
  }
  FX["a7_g_" .. row .. "_fly_2"] = {
    stopflags = 2,
    pos = still,
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, 900, 900, 100, 300, 300 } },
    hscale = { type = 1, param = 1, data = { 0, 1.3, 1.3, 100, 0.8, 0.8 } },
  }
end
