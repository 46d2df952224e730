-- The field's blast elements (resource group "100"): the bomb and megabomb, each a node of type
-- 100 whose body pulses over eight frames while its fuse spark and glow follow the fuse's top; the
-- five line bonuses; the blast preview's effect; the lightning bolts, their hits and the bombs'
-- explosions. Sizes are those of images/art_index.lua.
--
-- The field copies an element's node when it falls, and a copied type-100 node starts from a
-- fresh base node: the bombs' own node_data stays at the defaults, their look is on the body.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}

local white = { 255, 255, 255, 255 }
local function at(x, y, scale, angle)
  return { x = x or 0, y = y or 0, angle = angle or 0, hscale = scale or 1, vscale = scale or 1,
           color = white }
end

local function texture(name, file)
  TEXTURES[name] = { file = "images\\field\\" .. file .. ".png", group = "100" }
end
-- blend 2 draws over what lies below, 0 adds its light.
local function centred(name, file, blend)
  texture(name, file)
  IMAGES[name] = {
    name = name, tex = name, texture_bounded = true,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = blend or 2,
  }
end
local function image(name, picture, x, y, scale, angle)
  NODES[name] = { type = 1, image = picture, node_data = at(x, y, scale, angle) }
end
local function holder(name, children, extra)
  NODES[name] = { type = 0, node_data = at(), children = children }
  for k, v in pairs(extra or {}) do NODES[name][k] = v end
end
local function child(picture, x, y, scale, angle)
  return { type = 1, image = picture, node_data = at(x, y, scale, angle) }
end

-- The bodies: eight frames side by side, the ball's centre 2 pixels below a frame's. The pulse
-- and the fuse are drawn by tools/artgen (assets_bonuses.cpp): the fuse leans 36 degrees to the
-- right and its top lies radius + 6 pixels from the centre, both scaled by the pulse.
local frames = 8
local function body(name, file, size)
  texture(name, file)
  IMAGES[name] = {
    name = name, tex = name, x = 0, y = 0, w = size, h = size, frames = frames,
    hot_spot = { size / 2, size / 2 + 2 }, blend_mode = 2,
  }
end
body("g_field_bomb", "bomb", 56)
body("g_field_bomb_mega", "bomb_mega", 64)
centred("g_field_bomb_spark", "bomb_spark")
centred("g_field_bomb_spark_glow", "bomb_spark_glow", 0)
COUNTER["bomba_pulse"] = { 0, 0, 0, frames - 1, 0, -10000, 0, 1, false, 90 }

local function fuse_tips(radius)
  local tips = {}
  local lean = math.pi / 5
  for k = 0, frames - 1 do
    local s = 1 + 0.06 * math.sin(2 * math.pi * k / frames)
    local d = (radius + 6) * s
    tips[#tips + 1] = { d * math.sin(lean), -d * math.cos(lean) }
  end
  return tips
end

local function bomb(name, picture, radius)
  NODES[name .. "_body"] = {
    type = 2, image = picture, counter = "bomba_pulse", node_data = at(),
  }
  image(name .. "_spark_glow", "g_field_bomb_spark_glow")
  image(name .. "_spark", "g_field_bomb_spark")
  local tips = fuse_tips(radius)
  NODES[name] = {
    type = 100,
    node_data = at(),
    bomb_node = name .. "_body",
    framedata = {
      { node = name .. "_spark_glow", displacement = tips },
      { node = name .. "_spark", displacement = tips },
    },
  }
end
bomb("bomba", "g_field_bomb", 17)
bomb("bomba_mega", "g_field_bomb_mega", 21)

-- The line bonuses by kind - 26: / | \ X and the star of all six directions.
for k = 0, 4 do
  centred("g_field_line_bonus_" .. k, "line_bonus_" .. k)
  image("bon_" .. k, "g_field_line_bonus_" .. k)
end

-- A bomb or line bonus joins the chain: the cells it would take light up.
FX["Poyavl_Sbit_Bomboy"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 250, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 250, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } },
}

-- The bolts fly from the bonus along their direction, the streak trailing behind its head; the
-- hits flash where a line ends.
centred("g_field_bolt", "bolt", 0)
centred("g_field_bolt_hit", "bolt_hit", 0)
local headings = { u = -90, u_r = -30, d_r = 30, d = 90, d_l = 150, u_l = -150 }
for side, degrees in pairs(headings) do
  local a = math.rad(degrees)
  holder("molniya_" .. side, { child("g_field_bolt", -40 * math.cos(a), -40 * math.sin(a), 1, a) })
  holder("molniya_popala_" .. side, { child("g_field_bolt_hit") })
end
FX["molniya_move"] = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 1100, 1100, 400, 1600, 1600 } },
}
FX["molniya_popala"] = {
  stopflags = 1, lifetime = 350,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 350, 1.3, 1.3 } },
  vscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 350, 1.3, 1.3 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 255, 255, 350, 0, 0 } },
}

-- The explosions: a burst that swells and fades, the megabomb's bigger and longer.
centred("g_field_explosion", "explosion")
holder("vzriv_bomba", { child("g_field_explosion", 0, 0, 0.9) })
holder("vzriv_megabomba", { child("g_field_explosion", 0, 0, 1.5) })
local function burst(lifetime)
  return {
    stopflags = 1, lifetime = lifetime,
    pos = { 0, 0, 0, 0 },
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, lifetime * 0.4, 1.1, 1.1, lifetime, 1.3, 1.3 } },
    vscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, lifetime * 0.4, 1.1, 1.1, lifetime, 1.3, 1.3 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, lifetime * 0.5, 255, 255, lifetime, 0, 0 } },
  }
end
FX["vzriv_bomba"] = burst(500)
FX["vzriv_megabomba"] = burst(750)
