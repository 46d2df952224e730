-- The abort-level dialog (screen 14): the small light window "win_light_small_2" (a11_confirm.lua)
-- with its question "a14_win" and the menu "a14_abort" of Yes and No. Placed from the window's
-- centre, as the confirmation dialog's questions are.
NODES = NODES or {}
GUI = GUI or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }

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

NODES["a14_win"] = {
  type = 0,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
  children = {
    line("font_large_light", -101, "Leave the level", white, 0, 0.72),
    line("font_small_dark", -26, "Leave this level? What you have won in it so far will be lost.",
      ink, 350),
  },
}

medium_button("a14_yes", "Yes", -96, 66)
medium_button("a14_no", "No", 96, 66)
GUI["a14_abort"] = {
  type = 6,
  name = "a14_abort",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
  "a14_yes",
  "a14_no",
}
