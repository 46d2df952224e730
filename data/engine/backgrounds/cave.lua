-- The cave (g_back_cave, group "408"): three rock arches framing a dusky valley, a dragon in the
-- sky, stalactites, fog, a fire with its smoke and its glow.
local n = background_node
n("gb8_back", "gb_cave_back", 0, 0)
n("gb8_cover_1", "gb8_cover_1", 0, 0)
n("gb8_cover_2", "gb8_cover_2", 0, 548)
n("gb8_cover_3", "gb8_cover_3", 0, 0)
n("gb8_fog_1", "gb8_fog", 0, 520, "fx_gb8_fog_1")
n("gb8_fog_2", "gb8_fog", 0, 620, "fx_gb8_fog_2")
n("gb8_dragon", "gb8_dragon", 640, 150, "fx_gb8_dragon")
n("gb8_light_global", "gb8_glow", 580, 360, "fx_gb8_light")
local stalactites = { { "gb8_stal_a", 120 }, { "gb8_stal_b", 260 }, { "gb8_stal_a", 470 },
                      { "gb8_stal_b", 700 }, { "gb8_stal_a", 880 } }
for i, s in ipairs(stalactites) do n("gb8_tree_" .. i, s[1], s[2], 20 + (i % 2) * 30) end
NODES["gb8_fire"] = {
  type = 2, image = "gb8_fire", counter = "gb8_fire",
  node_data = { x = 740, y = 560, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
-- Round the four flames, 90 ms each.
COUNTER = COUNTER or {}
COUNTER["gb8_fire"] = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 90 }
NODES["gb8_par_1"] = {
  type = 3, ps_file = "smoke",
  node_data = { x = 772, y = 570, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
n("gb8_cloudbig", "gb8_cloudbig", 0, 0)
background_clouds("gb8")
background_pulse("fx_gb8_fog_1", 150, 255, 9000)
background_pulse("fx_gb8_fog_2", 120, 230, 7000)
background_pulse("fx_gb8_light", 110, 170, 1300, { scale = 1.4, rgb = { 255, 200, 150 } })
FX["fx_gb8_dragon"] = {
  stopflags = 1, lifetime = 8000, restarts = -1,
  pos = { 0, 0, 0, 0 },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 4000, 0.92, 0.92, 8000, 1, 1 } },
}
