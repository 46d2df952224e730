-- A demo window of form controls for the engine's tests, on the default data's control looks
-- (gui.lua): a list, an edit field, a check box and a slider, each found in the menu by its name,
-- centred on the screen. Run into the engine's Lua state after the default data.
GUI = GUI or {}
NODES = NODES or {}

local white = { 255, 255, 255, 255 }

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

NODES["demo_check_label"] = {
  type = 4,
  font = "font_small_light",
  text = "Sound effects",
  h_al = 0,
  v_al = 1,
  node_data = at(0, 0),
}
GUI["demo_list"] = {
  type = 2,
  name = "demo_list",
  node_data = at(0, -150),
  width = 420,
  height = 48,
  background = { "edit_field", at(0, 0) },
  button_left = { "list_left", at(-190, 0) },
  button_right = { "list_right", at(190, 0) },
  text = { "field_text", at(0, -1) },
  caption = { "Easy", "Normal", "Hard" },
}
GUI["demo_edit"] = {
  type = 5,
  name = "demo_edit",
  node_data = at(0, -60),
  width = 320,
  height = 44,
  max_width = 280,
  background = { "edit_field", at(0, 0) },
  cursor = "edit_cursor",
  text = { "field_text", at(0, -1) },
}
GUI["demo_check"] = {
  type = 4,
  name = "demo_check",
  node_data = at(-140, 20),
  width = 32,
  height = 32,
  button_checked = { "check_on", at(0, 0) },
  button_unchecked = { "check_off", at(0, 0) },
  text = { "demo_check_label", at(28, -1) },
}
GUI["demo_slider"] = {
  type = 3,
  name = "demo_slider",
  node_data = at(0, 100),
  width = 300,
  height = 28,
  button = "slider_knob",
  background = "slider_track",
  foreground = "slider_fill",
  min_value = 0,
  max_value = 100,
}
GUI["demo_menu"] = {
  type = 6,
  name = "demo_menu",
  node_data = at(512, 384),
  "demo_list",
  "demo_edit",
  "demo_check",
  "demo_slider",
}
