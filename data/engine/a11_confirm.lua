-- The confirmation dialog (screen 11): the small light window "win_light_small_2" with one content
-- node and one menu for each question or notice. A question has the buttons Yes and No, a notice
-- the one button OK. Everything is placed from the window's centre, which stands on the screen's.
--
-- The window is the dialog frame at 80 % on a carrier of its own, because the window's effects set
-- the scale of the node they run on: the title band lies 99 px above the centre, the marble spans
-- 193 px to either side and reaches 114 px below the centre.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }

local function at(x, y, scale)
  return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = white }
end

NODES["win_light_small_2"] = {
  type = 0,
  node_data = at(512, 384),
  children = {
    { type = 1, image = "win_medium", node_data = at(0, 0, 0.8) },
  },
}

-- The small window pops up quickly and goes quickly.
FX["win_modal_app_norm"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.9, 0.9, 170, 1.03, 1.03, 250, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 170, 255, 255 } },
}
FX["win_modal_dis_norm"] = {
  stopflags = 1, lifetime = 200,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 0.92, 0.92 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } },
}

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

-- The title in the band, the message on the marble.
local function content(title, message)
  return {
    type = 0,
    node_data = at(0, 0),
    children = {
      line("font_large_light", -101, title, white, 0, 0.72),
      line("font_small_dark", -26, message, ink, 350),
    },
  }
end

local kButtonY = 66

-- A question: Yes on the left, No on the right.
local function question(kind, title, message, yes, no)
  NODES["a11_win_" .. kind] = content(title, message)
  medium_button(yes, "Yes", -96, kButtonY)
  medium_button(no, "No", 96, kButtonY)
  GUI["a11_" .. kind] = { type = 6, name = "a11_" .. kind, node_data = at(0, 0), yes, no }
end

-- A notice: OK in the middle.
local function notice(kind, title, message, ok)
  NODES["a11_win_" .. kind] = content(title, message)
  medium_button(ok, "OK", 0, kButtonY)
  GUI["a11_" .. kind] = { type = 6, name = "a11_" .. kind, node_data = at(0, 0), ok }
end

notice("restart", "Restart needed",
  "The new colour depth takes effect the next time you start Tolvarin.", "a11_restart_ok")
notice("player_active_delete", "Player in play",
  "This player is being played and cannot be deleted. Choose another player first.",
  "a11_player_active_delete_ok")
notice("change_dif", "Timer mode",
  "The new timer mode takes effect from the next level on.", "a11_change_dif_ok")
question("extra_level_done", "Level already won",
  "You have won this level already. Play it again?", "a11_extra_yes", "a11_extra_no")
question("p_menu", "Leave the puzzle",
  "Leave the puzzle and go back to the main menu?", "a11_p_menu_yes", "a11_p_menu_no")
question("newlap", "A new journey",
  "Tolvarin stands restored! Start the story anew? Your trophies, heroes and castle stay yours.",
  "a11_newlap_yes", "a11_newlap_no")
question("gamerestart", "Restart the level",
  "Start this level again? What you have won in it so far will be lost.",
  "a11_gamerestart_yes", "a11_gamerestart_no")
notice("extraforb", "Hero mode",
  "There is no extra level you can play now. Win more levels of the story first.",
  "a11_extraforb_ok")
