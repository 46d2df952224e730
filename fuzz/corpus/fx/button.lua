FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
-- GUI elements, loaded by name. An element is placed by its centre; "width" and "height" are its
-- hit area. A button's looks sit on carriers whose FX animate them: at rest every carrier holds
-- the starting state of its cover FX, so the cover look starts transparent and fades in.
GUI = GUI or {}
NODES = NODES or {}
FX = FX or {}

local white = { 255, 255, 255, 255 }

-- A look that stays as it is.
FX["button_still"] = { stopflags = 1, lifetime = 0, pos = { 0, 0, 0, 0 } }
-- The cover look fading in when the mouse enters, and out when it leaves.
FX["button_cover_in"] = {
  stopflags = 1, lifetime = 150,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
}
FX["button_cover_out"] = {
  stopflags = 1, lifetime = 150,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 150, 0, 0 } },
}

