-- Written by tools/artgen (scripts/make-art): where the vortex background's pictures lie. Resource group "420".
TEXTURES["gb_vortex_back"] = { file = "images\\backgrounds\\vortex\\back.png", group = "420" }
TEXTURES["gb_vortex_1"] = { file = "images\\backgrounds\\vortex\\layers_1.png", group = "420" }
TEXTURES["gb_vortex_2"] = { file = "images\\backgrounds\\vortex\\layers_2.png", group = "420" }
IMAGES["gb_vortex_back"] = { tex = "gb_vortex_back", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb20_vortex"] = { tex = "gb_vortex_1", x = 0, y = 0, w = 512, h = 512, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb20_moun"] = { tex = "gb_vortex_1", x = 0, y = 514, w = 1024, h = 400, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb20_rock"] = { tex = "gb_vortex_2", x = 0, y = 0, w = 300, h = 400, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb20_fog"] = { tex = "gb_vortex_2", x = 0, y = 402, w = 1024, h = 100, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES["gb20_haze"] = { tex = "gb_vortex_2", x = 0, y = 504, w = 1024, h = 300, hot_spot = { 0, 0 }, blend_mode = 0 }
