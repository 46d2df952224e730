TEXTURES = {} IMAGES = {}
TEXTURES["t"] = { file = "images\\cursors\\cursor_hand.png" }
IMAGES["a"] = { tex = "t", x = 1e10, y = 0, w = 5, h = 5, hot_spot = {0, 0}, frames = 3 }
IMAGES["b"] = { tex = "t", x = 0, y = 0, w = 1e10, h = 5, hot_spot = {0, 0}, frames = 3 }
