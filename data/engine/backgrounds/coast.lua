-- The coast (g_back_coast, group "409"): palms and stones on a sandy shore over the open sea,
-- surf and glints on the water, clouds and a high haze drifting by.
local n = background_node
n("gb9_back", "gb_coast_back", 0, 0)
n("gb9_sea", "gb9_sea", 0, 430)
n("gb9_stones", "gb9_stones", 640, 545)
n("gb9_shadow_1", "gb9_shadow_1", -20, 600)
n("gb9_shadow_2", "gb9_shadow_2", 660, 615)
n("gb9_cover_1", "gb9_cover_1", 0, 658)
n("gb9_trees", "gb9_trees", -20, 190)
n("gb9_cloudbig", "gb9_cloudbig", 0, 0)
n("gb9_foam_1", "gb9_foam", 0, 0)
n("gb9_glint_1", "gb9_glint", 0, 0)
background_clouds("gb9")
background_spark("fx_gb9_foam_1", 3200, 14, 210)
background_spark("fx_gb9_glint_1", 1800, 6, 255)
