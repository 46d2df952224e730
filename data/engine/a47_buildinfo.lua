-- The build information (screen 47) on the light scroll "win_scrool_1_light" (a12_credits.lua):
-- the build stamp in "nt_a47_text_1" and one of eight drawings in "nt_a47_text_2_<r>", both set by
-- the program, in the monospaced font so that the drawings keep their shape.
NODES = NODES or {}

local ink = { 255, 74, 52, 30 }

local function text(font, y, scale)
  return {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    text = "",
    node_data = { x = 0, y = y, hscale = scale or 1, vscale = scale or 1, color = ink },
  }
end

NODES["a47_win"] = {
  type = 4,
  font = "font_small_dark",
  h_al = 1,
  v_al = 1,
  text = "Build",
  node_data = { x = 0, y = -182, hscale = 1, vscale = 1, color = { 160, 74, 52, 30 } },
}
NODES["nt_a47_text_1"] = text("font_small_dark", -156)
for r = 0, 7 do
  -- At 80 % the largest drawing (25 lines) stays between the stamp and the button.
  NODES["nt_a47_text_2_" .. r] = text("font_mono_dark", 30, 0.8)
end

medium_button("a47_ok", "OK", 0, 232)
