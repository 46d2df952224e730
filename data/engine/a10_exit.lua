-- The exit dialogs: window 10 (leaving from the main menu) and window 22 (closing the game window
-- during a level). Both use the frame "win_medium" with their own content node, the three faces of
-- Zeus that answer the mouse over Yes and No, and the menu "a10_exit". Everything here is placed
-- from the frame's centre. Resource group "10" holds what only these windows show (nothing of
-- its own yet: the frame and the buttons are shared with the other dialogs).
NODES = NODES or {}
GUI = GUI or {}

local light = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }

local function text(font, x, y, line, color, max_width)
  return {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    max_width = max_width or 0,
    text = line,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = color },
  }
end

-- The title in the frame's band, the question on the marble.
local function content(title, question)
  return {
    type = 0,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = light },
    children = {
      text("font_large_light", 0, -126, title, light),
      text("font_small_dark", 0, -52, question, ink, 440),
    },
  }
end

NODES["a10_win"] = content("Leave the game", "Do you really want to leave Tolvarin?")
NODES["a22_win"] = content("Leave the game",
  "Do you really want to leave Tolvarin now? The gold of this level will be lost.")

-- Zeus answers as the mouse moves over the buttons.
NODES["a10_zeus_normal"] = text("font_small_dark", 0, 20, "Zeus awaits your answer.",
  { 255, 110, 92, 70 })
NODES["a10_zeus_yes"] = text("font_small_dark", 0, 20, "Zeus frowns: the city still needs you.",
  { 255, 150, 40, 30 })
NODES["a10_zeus_no"] = text("font_small_dark", 0, 20, "Zeus smiles: the city is glad you stay.",
  { 255, 40, 110, 40 })

medium_button("a10_yes", "Yes", -110, 96)
medium_button("a10_no", "No", 110, 96)

GUI["a10_exit"] = {
  type = 6,
  name = "a10_exit",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = light },
  "a10_yes",
  "a10_no",
}
