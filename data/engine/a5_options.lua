-- The options window (screen 5) on the medium frame "win_medium": the content "a5_win" (the title
-- in the band, the labels of the two sliders) and two menus, "a5_options" with the full-screen box
-- and "a5_options_no_windowed_mode" without it, whose timer-mode box is "a5_dif2". Everything is
-- placed from the frame's centre: the band lies 147..101 px above it, the marble reaches 241 px to
-- either side and 143 px below.
NODES = NODES or {}
GUI = GUI or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

local function label(x, y, words, font, color, h_al)
  return {
    type = 4,
    font = font or "font_small_dark",
    h_al = h_al or 0,
    v_al = 1,
    text = words,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = color or ink },
  }
end

local kLabelX = -222
local kSliderX = 70

NODES["a5_win"] = {
  type = 0,
  node_data = at(0, 0),
  children = {
    label(0, -126, "Options", "font_large_light", white, 1),
    label(kLabelX, -76, "Music"),
    label(kLabelX, -40, "Sound"),
  },
}

local function slider(name, y)
  GUI[name] = {
    type = 3,
    name = name,
    node_data = at(kSliderX, y),
    width = 300,
    height = 28,
    button = "slider_knob",
    background = "slider_track",
    foreground = "slider_fill",
    min_value = 0,
    max_value = 100,
  }
end

-- A check box with its label to the right of the box.
local function check_box(name, x, y, words)
  NODES[name .. "_label"] = label(0, 0, words)
  GUI[name] = {
    type = 4,
    name = name,
    node_data = at(x, y),
    width = 32,
    height = 32,
    button_checked = { "check_on", at(0, 0) },
    button_unchecked = { "check_off", at(0, 0) },
    text = { name .. "_label", at(24, -1) },
  }
end

slider("a5_music", -76)
slider("a5_sound", -40)

local kLeftX, kRightX = -206, 34
check_box("a5_custom", kLeftX, 0, "Game cursor")
check_box("a5_quality", kLeftX, 36, "32-bit colour")
check_box("a5_fullscreen", kLeftX, 72, "Full screen")
check_box("a5_tips", kRightX, 0, "Show tips")
check_box("a5_dif", kRightX, 36, "Untimed play")
check_box("a5_dif2", kRightX, 36, "Untimed play")

medium_button("a5_credits", "Credits", -110, 114)
medium_button("a5_ok", "OK", 110, 114)

GUI["a5_options"] = {
  type = 6,
  name = "a5_options",
  node_data = at(0, 0),
  "a5_music",
  "a5_sound",
  "a5_custom",
  "a5_quality",
  "a5_fullscreen",
  "a5_tips",
  "a5_dif",
  "a5_credits",
  "a5_ok",
}
GUI["a5_options_no_windowed_mode"] = {
  type = 6,
  name = "a5_options_no_windowed_mode",
  node_data = at(0, 0),
  "a5_music",
  "a5_sound",
  "a5_custom",
  "a5_quality",
  "a5_tips",
  "a5_dif2",
  "a5_credits",
  "a5_ok",
}
