-- Written by tools/artgen (scripts/make-art): where the favn background's pictures lie. Resource group "424".
TEXTURES["gb_favn_back"] = { file = "images\\backgrounds\\favn\\back.png", group = "424" }
TEXTURES["gb_favn_1"] = { file = "images\\backgrounds\\favn\\layers_1.png", group = "424" }
TEXTURES["gb_favn_2"] = { file = "images\\backgrounds\\favn\\layers_2.png", group = "424" }
IMAGES["gb_favn_back"] = { tex = "gb_favn_back", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_cover"] = { tex = "gb_favn_1", x = 0, y = 0, w = 1024, h = 180, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_tree_a"] = { tex = "gb_favn_1", x = 0, y = 182, w = 260, h = 420, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_tree_b"] = { tex = "gb_favn_1", x = 262, y = 182, w = 210, h = 340, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_tree_c"] = { tex = "gb_favn_1", x = 474, y = 182, w = 160, h = 260, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_favn"] = { tex = "gb_favn_1", x = 636, y = 182, w = 160, h = 240, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_rays"] = { tex = "gb_favn_2", x = 0, y = 0, w = 512, h = 512, hot_spot = { 0, 0 }, blend_mode = 0 }
IMAGES["gb24_dust"] = { tex = "gb_favn_2", x = 514, y = 0, w = 256, h = 256, hot_spot = { 0, 0 }, blend_mode = 0 }
IMAGES["gb24_leaf"] = { tex = "gb_favn_2", x = 772, y = 0, w = 32, h = 24, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_note"] = { tex = "gb_favn_2", x = 806, y = 0, w = 32, h = 40, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_cloud_1"] = { tex = "gb_favn_2", x = 0, y = 514, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_cloud_2"] = { tex = "gb_favn_2", x = 258, y = 514, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb24_cloud_3"] = { tex = "gb_favn_2", x = 516, y = 514, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
