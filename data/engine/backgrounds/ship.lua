-- The ship (g_back_ship, group "412"): a ship at sea behind a rocky foreground, waves breaking
-- before and behind it, bubbles, a glint on the hull and rays of light from the clouds.
local n = background_node
n("gb12_back", "gb_ship_back", 0, 0)
n("gb12_cover_1", "gb12_cover", 0, 628)
n("gb12_ship_1", "gb12_ship", 380, 300, "fx_gb12_ship")
n("gb12_sail", "gb12_sail", 410, 330, "fx_gb12_ship")
n("gb12_bubble_1", "gb12_bubble", 180, 620, "fx_gb12_bubble_1")
n("gb12_bubble_2", "gb12_bubble", 860, 640, "fx_gb12_bubble_2")
n("gb12_bubble_3", "gb12_bubble", 640, 680, "fx_gb12_bubble_3")
n("gb12_blink_1", "gb12_blink", 560, 490, "fx_gb12_blink")
n("gb12_wave_1", "gb12_wave", 0, 0)
n("gb12_wave_2", "gb12_wave", 0, 0)
n("gb12_ray_1", "gb12_ray", 0, 0)
background_spark("fx_gb12_wave_1", 3000, 12, 220)
background_spark("fx_gb12_ray_1", 9000, 3, 200)
background_pulse("fx_gb12_blink", 0, 255, 2600)
FX["fx_gb12_ship"] = {
  stopflags = 1, lifetime = 5000, restarts = -1,
  pos = { 0, 0, 0, 0 },
  angle = { type = 1, param = 0, data = { 0, -1, -1, 2500, 1, 1, 5000, -1, -1 } },
}
for i = 1, 3 do
  FX["fx_gb12_bubble_" .. i] = {
    stopflags = 1, lifetime = 3000 + 700 * i, restarts = -1,
    pos = { 0, 0, 0, 0 },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 800, 255, 255, 2500, 255, 255, 3000 + 700 * i, 0, 0 } },
  }
end
