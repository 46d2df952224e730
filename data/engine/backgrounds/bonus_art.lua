-- Written by tools/artgen (scripts/make-art): where the bonus background's pictures lie. Resource group "413".
TEXTURES["gb_bonus_back"] = { file = "images\\backgrounds\\bonus\\back.png", group = "413" }
TEXTURES["gb_bonus_1"] = { file = "images\\backgrounds\\bonus\\layers_1.png", group = "413" }
TEXTURES["gb_bonus_2"] = { file = "images\\backgrounds\\bonus\\layers_2.png", group = "413" }
IMAGES["gb_bonus_back"] = { tex = "gb_bonus_back", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_cover"] = { tex = "gb_bonus_1", x = 0, y = 0, w = 1024, h = 200, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_water"] = { tex = "gb_bonus_1", x = 0, y = 202, w = 1024, h = 120, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_fog_big"] = { tex = "gb_bonus_1", x = 0, y = 324, w = 1024, h = 120, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_build_1"] = { tex = "gb_bonus_1", x = 0, y = 446, w = 220, h = 260, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_build_2"] = { tex = "gb_bonus_1", x = 222, y = 446, w = 220, h = 260, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_build_3"] = { tex = "gb_bonus_1", x = 444, y = 446, w = 220, h = 260, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_tree"] = { tex = "gb_bonus_1", x = 666, y = 446, w = 210, h = 340, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_leaf"] = { tex = "gb_bonus_1", x = 0, y = 788, w = 300, h = 200, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_window"] = { tex = "gb_bonus_1", x = 302, y = 788, w = 20, h = 26, hot_spot = { 0, 0 }, blend_mode = 0 }
IMAGES["gb13_sparkle"] = { tex = "gb_bonus_1", x = 324, y = 788, w = 16, h = 16, hot_spot = { 0, 0 }, blend_mode = 0 }
IMAGES["gb13_cloud_1"] = { tex = "gb_bonus_1", x = 342, y = 788, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_cloud_2"] = { tex = "gb_bonus_1", x = 600, y = 788, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb13_cloud_3"] = { tex = "gb_bonus_2", x = 0, y = 0, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
