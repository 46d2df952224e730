FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
-- Textures and sprites of the engine's own pictures (data/images/, made by tools/artgen; their
-- sizes and hot spots are in images/art_index.lua). Each sprite covers its whole picture.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}

local function picture(name, file, hot_spot, relative)
  TEXTURES[name] = { file = file, group = "engine" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = hot_spot,
    hot_stop_relative = relative,
    blend_mode = 2,
  }
end

-- Mouse pointers: the hot spot is the pixel that points.
picture("cursor_arrow", "images\\cursors\\cursor_arrow.png", { 2, 2 }, false)
picture("cursor_hand", "images\\cursors\\cursor_hand.png", { 12, 1 }, false)

-- Buttons, placed by their centres. A face (without caption) is centred on (w/2, (h-3)/2) of its
-- picture, 2 px above the picture's centre; the pressed picture draws it 2 px lower, on the centre.
for _, family in ipairs({ "wide", "medium", "small", "close" }) do
  for _, look in ipairs({ "normal", "cover", "pressed" }) do
    local name = "button_" .. family .. "_" .. look
    picture(name, "images\\gui\\" .. name .. ".png", { 0.5, 0.5 }, true)
  end
end

-- Form controls: the edit field, the check box's two states and the slider. The knob is placed by
-- the centre of its round face, one pixel above the picture's centre.
picture("edit_field", "images\\gui\\edit_field.png", { 0.5, 0.5 }, true)
picture("checkbox_unchecked", "images\\gui\\checkbox_unchecked.png", { 0.5, 0.5 }, true)
picture("checkbox_checked", "images\\gui\\checkbox_checked.png", { 0.5, 0.5 }, true)
picture("slider_track", "images\\gui\\slider_track.png", { 0.5, 0.5 }, true)
picture("slider_knob", "images\\gui\\slider_knob.png", { 14, 13 }, false)
