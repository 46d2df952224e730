-- Written by tools/artgen (scripts/make-art): where the cave background's pictures lie. Resource group "408".
TEXTURES["gb_cave_back"] = { file = "images\\backgrounds\\cave\\back.png", group = "408" }
TEXTURES["gb_cave_1"] = { file = "images\\backgrounds\\cave\\layers_1.png", group = "408" }
TEXTURES["gb_cave_2"] = { file = "images\\backgrounds\\cave\\layers_2.png", group = "408" }
IMAGES["gb_cave_back"] = { tex = "gb_cave_back", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_cover_1"] = { tex = "gb_cave_1", x = 0, y = 0, w = 1024, h = 240, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_cover_2"] = { tex = "gb_cave_1", x = 0, y = 242, w = 1024, h = 220, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_cover_3"] = { tex = "gb_cave_1", x = 0, y = 464, w = 1024, h = 200, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_fog"] = { tex = "gb_cave_1", x = 0, y = 666, w = 1024, h = 100, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_cloudbig"] = { tex = "gb_cave_1", x = 0, y = 768, w = 1024, h = 120, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_dragon"] = { tex = "gb_cave_2", x = 0, y = 0, w = 300, h = 200, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_glow"] = { tex = "gb_cave_2", x = 302, y = 0, w = 256, h = 256, hot_spot = { 0, 0 }, blend_mode = 0 }
IMAGES["gb8_stal_a"] = { tex = "gb_cave_2", x = 560, y = 0, w = 60, h = 200, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_stal_b"] = { tex = "gb_cave_2", x = 622, y = 0, w = 40, h = 140, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_fire"] = { tex = "gb_cave_2", x = 664, y = 0, w = 64, h = 96, frames = 4, hot_spot = { 0, 0 }, blend_mode = 0 }
IMAGES["gb8_cloud_1"] = { tex = "gb_cave_2", x = 0, y = 258, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_cloud_2"] = { tex = "gb_cave_2", x = 258, y = 258, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb8_cloud_3"] = { tex = "gb_cave_2", x = 516, y = 258, w = 256, h = 128, hot_spot = { 0, 0 }, blend_mode = 2 }
