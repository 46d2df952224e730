-- The map HUD's nodes. The profile's gold, top right over the map.
NODES["nt_a3_gold_num"] = {
  type = 4,
  font = "font_large_light",
  text = "0",
  layer = 100,
  node_data = { x = 880, y = 16, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
