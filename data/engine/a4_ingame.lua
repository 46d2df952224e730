-- The in-game menu (screen 4): the medium window "win_medium_2" with the title "a4_win" and one
-- menu for each kind of level. Everything is placed from the window's centre, which stands on the
-- screen's; the title band lies 124 px above it.
--
-- The window is the dialog frame on a carrier of its own, because the window's effects set the
-- scale of the node they run on. The bonus menu holds the timed normal menu's buttons by name.
NODES = NODES or {}
GUI = GUI or {}

local white = { 255, 255, 255, 255 }

local function at(x, y, scale)
  return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = white }
end

NODES["win_medium_2"] = {
  type = 0,
  node_data = at(512, 384),
  children = {
    { type = 1, image = "win_medium", node_data = at(0, 0) },
  },
}

NODES["a4_win"] = {
  type = 0,
  node_data = at(0, 0),
  children = {
    {
      type = 4,
      font = "font_large_light",
      h_al = 1,
      v_al = 1,
      text = "Paused",
      node_data = at(0, -126, 0.8),
    },
  },
}

-- Two columns of buttons on the marble, the last one alone in the middle when the count is odd;
-- the rows stand in the middle of the marble, 58 px apart.
local function menu(name, buttons)
  local items = {}
  local rows = math.floor((#buttons + 1) / 2)
  for i, b in ipairs(buttons) do
    local row = -50 + (3 - rows) * 29 + math.floor((i - 1) / 2) * 58
    local x = (i % 2 == 1) and -100 or 100
    if i == #buttons and i % 2 == 1 then x = 0 end
    if GUI[b[1]] == nil then medium_button(b[1], b[2], x, row) end
    items[#items + 1] = b[1]
  end
  GUI[name] = { type = 6, name = name, node_data = at(0, 0), unpack(items) }
end

local function buttons(suffix, with_help, with_restart)
  local list = { { "a4_resume_" .. suffix, "Resume" }, { "a4_options_" .. suffix, "Options" } }
  if with_help then list[#list + 1] = { "a4_help_" .. suffix, "Help" } end
  if with_restart then list[#list + 1] = { "a4_restart_" .. suffix, "Restart" } end
  list[#list + 1] = { "a4_abort_" .. suffix, "Leave level" }
  return list
end

menu("a4_ingame_normal_timed", buttons("normal_timed", true, false))
menu("a4_ingame_normal_relax", buttons("normal_relax", true, true))
menu("a4_ingame_bonus", buttons("normal_timed", true, false))
menu("a4_ingame_puzzle", buttons("puzzle", true, true))
menu("a4_ingame_med", buttons("med", false, false))
