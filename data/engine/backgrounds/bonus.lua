-- The night town (g_back_bonus, group "413"): houses on the hills under the moon, lit windows,
-- sparkles over the water, fog bands and clouds, trees and leaves in front.
local n = background_node
n("gb13_back", "gb_bonus_back", 0, 0)
n("gb13_cover", "gb13_cover", 0, 400)
n("gb13_build_1", "gb13_build_1", 60, 390)
n("gb13_build_2", "gb13_build_2", 420, 370)
n("gb13_build_3", "gb13_build_3", 760, 400)
n("gb13_tree_1", "gb13_tree", -40, 430)
n("gb13_tree_2", "gb13_tree", 870, 440)
n("gb13_leaf_1", "gb13_leaf", -20, -10)
n("gb13_leaf_2", "gb13_leaf", 760, -20)
n("gb13_water_1", "gb13_water", 0, 648)
n("gb13_water_2", "gb13_water", 0, 700, nil, { 160, 255, 255, 255 })
-- The far town's windows, between the near houses.
local windows = { { 293, 510 }, { 318, 510 }, { 351, 510 }, { 661, 510 }, { 711, 510 }, { 736, 510 } }
for i, w in ipairs(windows) do
  n("gb13_window_" .. i, "gb13_window", w[1], w[2], "fx_gb13_window_" .. i)
  background_pulse("fx_gb13_window_" .. i, 140, 255, 2000 + 450 * i)
end
-- Sixty stars twinkling in the sky above the town.
for i = 1, 60 do
  local x = (i * 379) % 1000 + 10
  local y = (i * 211 + i * i * 7) % 380 + 10
  n("gb13_flash_" .. i, "gb13_sparkle", x, y, "fx_gb13_flash_" .. (i % 6 + 1))
end
for i = 1, 6 do background_pulse("fx_gb13_flash_" .. i, 0, 255, 900 + 230 * i) end
n("gb13_fog_big", "gb13_fog_big", 0, 0)
background_clouds("gb13")
