-- The faun's glade (g_back_favn, group "424"): a sunny glade in a ring of trees, the faun with
-- his pipe, rays of light, dust in them, a falling leaf, notes rising and clouds drifting.
local n = background_node
n("gb24_back", "gb_favn_back", 0, 0)
n("gb24_cover", "gb24_cover", 0, 588)
n("gb24_favn", "gb24_favn", 460, 420, "fx_gb24_favn")
n("gb24_dust_1", "gb24_dust", 300, 120, "fx_gb24_dust")
n("gb24_flyleaf_1", "gb24_leaf", 610, 260, "fx_gb24_leaf")
n("gb24_rays_1", "gb24_rays", 260, 0, "fx_gb24_rays")
-- A ring round the clearing in the middle, where the faun stands.
local trees = { { "gb24_tree_a", -40, 300 }, { "gb24_tree_b", 130, 340 }, { "gb24_tree_c", 250, 420 },
                { "gb24_tree_b", 660, 330 }, { "gb24_tree_a", 800, 280 }, { "gb24_tree_c", 880, 400 },
                { "gb24_tree_b", 20, 430 }, { "gb24_tree_c", 700, 470 } }
for i, t in ipairs(trees) do n("gb24_tree_" .. i, t[1], t[2], t[3]) end
n("gb24_note_1", "gb24_note", 0, 0)
n("gb24_note_2", "gb24_note", 0, 0)
background_clouds("gb24")
background_pulse("fx_gb24_rays", 120, 230, 7000, { scale = 1.3 })
background_pulse("fx_gb24_dust", 90, 255, 4000, { scale = 1.5 })
background_spark("fx_gb24_note_1", 3000, 30, 255)
FX["fx_gb24_favn"] = {
  stopflags = 1, lifetime = 3000, restarts = -1,
  pos = { 0, 0, 0, 0 },
  angle = { type = 1, param = 0, data = { 0, 0, 0, 1500, 2, 2, 3000, 0, 0 } },
}
-- A leaf turns slowly where it hangs.
FX["fx_gb24_leaf"] = {
  stopflags = 1, lifetime = 6000, restarts = -1,
  pos = { 0, 0, 0, 0 },
  angle = { type = 1, param = 0, data = { 0, -20, -20, 3000, 20, 20, 6000, -20, -20 } },
}
