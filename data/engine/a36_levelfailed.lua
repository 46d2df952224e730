-- The level-failed window (screen 36): the frame "win_medium_2" (the medium dialog frame) with one
-- of three panels, "a36_win_normal" (menu, restart and skip), "a36_win_med" (menu and restart) and
-- "a36_win_puzzle" (menu and restart, a puzzle's words), the skip text that tells the skips left,
-- and the buttons. Everything is placed from the frame's centre; its title band lies 124 px above.
NODES = NODES or {}
GUI = GUI or {}
texts = texts or {}

local light = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }

local function text(font, x, y, line, color, max_width)
  return {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    max_width = max_width or 0,
    text = line or "",
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = color },
  }
end

NODES["win_medium_2"] = {
  type = 1,
  image = "win_medium",
  node_data = { x = 512, y = 384, hscale = 1, vscale = 1, color = light },
}

local function panel(message)
  return {
    type = 0,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = light },
    children = {
      text("font_large_light", 0, -126, "Level failed", light),
      text("font_small_dark", 0, -62, message, ink, 440),
    },
  }
end

NODES["a36_win_normal"] = panel("The time has run out. Try the level again, or skip it.")
NODES["a36_win_med"] = panel("The time has run out. Try the level again?")
NODES["a36_win_puzzle"] = panel("No moves are left. Try the puzzle again?")

-- With a skip: the menu and restart side by side, the skip under its text below them.
medium_button("a36_normal_menu", "Menu", -100, 0)
medium_button("a36_normal_restart", "Restart", 100, 0)
NODES["nt_a36_normal_skip"] = text("font_small_dark", 0, 50, "", { 255, 110, 92, 70 })
medium_button("a36_normal_skip", "Skip", 0, 96)
medium_button("a36_med_menu", "Menu", -100, 60)
medium_button("a36_med_restart", "Restart", 100, 60)

texts.a36_levelfailed = { normal_skip_text = "Skip the level (%1% left)" }
