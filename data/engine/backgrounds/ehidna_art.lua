-- Written by tools/artgen (scripts/make-art): where the ehidna background's pictures lie. Resource group "423".
TEXTURES["gb_ehidna_back"] = { file = "images\\backgrounds\\ehidna\\back.png", group = "423" }
TEXTURES["gb_ehidna_1"] = { file = "images\\backgrounds\\ehidna\\layers_1.png", group = "423" }
TEXTURES["gb_ehidna_2"] = { file = "images\\backgrounds\\ehidna\\layers_2.png", group = "423" }
IMAGES["gb_ehidna_back"] = { tex = "gb_ehidna_back", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb23_back_0"] = { tex = "gb_ehidna_1", x = 0, y = 0, w = 1024, h = 260, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb23_back_3"] = { tex = "gb_ehidna_1", x = 0, y = 262, w = 1024, h = 160, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb23_back_6"] = { tex = "gb_ehidna_1", x = 0, y = 424, w = 1024, h = 120, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb23_fog"] = { tex = "gb_ehidna_1", x = 0, y = 546, w = 1024, h = 100, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb23_back_1"] = { tex = "gb_ehidna_2", x = 0, y = 0, w = 300, h = 500, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb23_back_2"] = { tex = "gb_ehidna_2", x = 302, y = 0, w = 300, h = 500, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb23_back_4"] = { tex = "gb_ehidna_2", x = 604, y = 0, w = 300, h = 500, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb23_back_5"] = { tex = "gb_ehidna_2", x = 0, y = 502, w = 300, h = 500, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb23_ehidna"] = { tex = "gb_ehidna_2", x = 302, y = 502, w = 300, h = 260, hot_spot = { 0, 0 }, blend_mode = 2 }
