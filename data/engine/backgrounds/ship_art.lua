-- Written by tools/artgen (scripts/make-art): where the ship background's pictures lie. Resource group "412".
TEXTURES["gb_ship_back"] = { file = "images\\backgrounds\\ship\\back.png", group = "412" }
TEXTURES["gb_ship_1"] = { file = "images\\backgrounds\\ship\\layers_1.png", group = "412" }
IMAGES["gb_ship_back"] = { tex = "gb_ship_back", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb12_ship"] = { tex = "gb_ship_1", x = 0, y = 0, w = 420, h = 300, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb12_sail"] = { tex = "gb_ship_1", x = 422, y = 0, w = 200, h = 220, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb12_cover"] = { tex = "gb_ship_1", x = 0, y = 302, w = 1024, h = 140, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb12_bubble"] = { tex = "gb_ship_1", x = 0, y = 444, w = 48, h = 48, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb12_blink"] = { tex = "gb_ship_1", x = 50, y = 444, w = 64, h = 64, hot_spot = { 0, 0 }, blend_mode = 0 }
IMAGES["gb12_wave"] = { tex = "gb_ship_1", x = 116, y = 444, w = 128, h = 32, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb12_ray"] = { tex = "gb_ship_1", x = 246, y = 444, w = 256, h = 512, hot_spot = { 0, 0 }, blend_mode = 0 }
