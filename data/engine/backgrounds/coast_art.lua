-- Written by tools/artgen (scripts/make-art): where the coast background's pictures lie. Resource group "409".
TEXTURES["gb_coast_back"] = { file = "images\\backgrounds\\coast\\back.png", group = "409" }
TEXTURES["gb_coast_1"] = { file = "images\\backgrounds\\coast\\layers_1.png", group = "409" }
TEXTURES["gb_coast_2"] = { file = "images\\backgrounds\\coast\\layers_2.png", group = "409" }
IMAGES["gb_coast_back"] = { tex = "gb_coast_back", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_sea"] = { tex = "gb_coast_1", x = 0, y = 0, w = 1024, h = 338, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_cover_1"] = { tex = "gb_coast_1", x = 0, y = 340, w = 1024, h = 110, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_cloudbig"] = { tex = "gb_coast_1", x = 0, y = 452, w = 1024, h = 120, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_trees"] = { tex = "gb_coast_2", x = 0, y = 0, w = 300, h = 500, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_stones"] = { tex = "gb_coast_2", x = 302, y = 0, w = 360, h = 150, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_shadow_1"] = { tex = "gb_coast_2", x = 664, y = 0, w = 360, h = 90, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_shadow_2"] = { tex = "gb_coast_2", x = 0, y = 502, w = 300, h = 70, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_foam"] = { tex = "gb_coast_2", x = 302, y = 502, w = 128, h = 32, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_glint"] = { tex = "gb_coast_2", x = 432, y = 502, w = 64, h = 16, hot_spot = { 0, 0 }, blend_mode = 0 }
IMAGES["gb9_cloud_1"] = { tex = "gb_coast_2", x = 498, y = 502, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_cloud_2"] = { tex = "gb_coast_2", x = 756, y = 502, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb9_cloud_3"] = { tex = "gb_coast_2", x = 0, y = 632, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
