-- The screen transitions' nodes. A transition polls only the FX of the node it loads (the tree's
-- root), so each root's FX lasts as long as its phase; children with FXs of their own end no later.
--
--   trans_cloud_start_3, trans_cloud_end_3      clouds close over the picture, then part again
--   ..._loading                                 the same; the cover holds a moment longer, so the
--                                               load that follows starts under a settled picture
--   trans_menumap_start, trans_menumap_end      a short white veil between main menu and map
--   trans_fadein, trans_fadeout                 black comes in (the quit), black goes out (the
--                                               start-up); the developer's fade uses them too
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}

local function texture(name, file)
  TEXTURES[name] = { file = file, group = "transitions" }
end

local function image(name, tex, w, h, centred)
  IMAGES[name] = {
    tex = tex,
    x = 0, y = 0, w = w, h = h,
    hot_spot = centred and { 0.5, 0.5 } or { 0, 0 },
    hot_stop_relative = centred,
    blend_mode = 2,
  }
end

texture("trans_white", "images\\effects\\fx_white.png")
texture("trans_cloud_cover", "images\\effects\\fx_cloud_cover.png")
for i = 1, 3 do
  texture("trans_cloud_" .. i, "images\\effects\\fx_cloud_" .. i .. ".png")
  image("trans_cloud_" .. i, "trans_cloud_" .. i, 256, 128, true)
end
image("trans_white", "trans_white", 8, 8, false)
image("trans_cloud_cover", "trans_cloud_cover", 1024, 768, true)

local function node_data(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
end

-- A phase's clock: holds its node still and neutral, and ends after ms.
local function phase_fx(ms)
  return { stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 } }
end

------------------------------------------------------------------------------------------------
-- The plain picture over the whole canvas: the 8 x 8 white stretched to 1024 x 768, tinted.

local function veil_fx(ms, shade, from, to)
  return {
    stopflags = 1, lifetime = ms,
    pos = { 0, 0, 0, 0 },
    hscale = { type = 1, param = 0, data = { 0, 128, 128 } },
    vscale = { type = 1, param = 0, data = { 0, 96, 96 } },
    color_a = { type = 1, param = 0, data = { 0, from, from, ms, to, to } },
    color_r = { type = 1, param = 0, data = { 0, shade, shade } },
    color_g = { type = 1, param = 0, data = { 0, shade, shade } },
    color_b = { type = 1, param = 0, data = { 0, shade, shade } },
  }
end

local function veil_node(name, fx)
  NODES[name] = { type = 1, image = "trans_white", fx = fx, node_data = node_data(0, 0) }
end

FX["fx_trans_black_in"] = veil_fx(500, 0, 0, 255)
FX["fx_trans_black_out"] = veil_fx(500, 0, 255, 0)
FX["fx_trans_white_in"] = veil_fx(250, 255, 0, 140)
FX["fx_trans_white_out"] = veil_fx(250, 255, 140, 0)

veil_node("trans_fadein", "fx_trans_black_in")
veil_node("trans_fadeout", "fx_trans_black_out")
veil_node("trans_menumap_start", "fx_trans_white_in")
veil_node("trans_menumap_end", "fx_trans_white_out")

------------------------------------------------------------------------------------------------
-- Clouds: the cover settles over the canvas while three large clouds drift in from its edges;
-- parting, the cover lifts and thins while the clouds drift out again.

local kCloudMs = 700

FX["fx_trans_cover_in"] = {
  stopflags = 1, lifetime = kCloudMs,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1.25, 1.25, kCloudMs, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, kCloudMs - 100, 255, 255 } },
}
FX["fx_trans_cover_out"] = {
  stopflags = 1, lifetime = kCloudMs,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, kCloudMs, 1.25, 1.25 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 100, 255, 255, kCloudMs, 0, 0 } },
}
-- A cloud on its way from its node's place to its fx_end_coords, about 1000 px a second.
FX["fx_trans_puff_in"] = {
  stopflags = 1, lifetime = kCloudMs,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 1000, 1000 } },
  hscale = { type = 1, param = 0, data = { 0, 2.5, 2.5 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 350, 255, 255 } },
}
FX["fx_trans_puff_out"] = {
  stopflags = 1, lifetime = kCloudMs,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 1000, 1000 } },
  hscale = { type = 1, param = 0, data = { 0, 2.5, 2.5 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 255, 255, kCloudMs, 0, 0 } },
}
FX["fx_trans_phase_cloud"] = phase_fx(kCloudMs)
FX["fx_trans_phase_cloud_loading"] = phase_fx(kCloudMs + 300)

-- Where each cloud lies off the canvas and where it comes to rest over it.
local kPuffs = {
  { outside = { -300, 150 }, inside = { 300, 220 } },
  { outside = { 1324, 380 }, inside = { 720, 400 } },
  { outside = { 400, 1068 }, inside = { 520, 600 } },
}

local function cloud_node(name, phase, closing)
  local children = {
    {
      type = 1,
      image = "trans_cloud_cover",
      fx = closing and "fx_trans_cover_in" or "fx_trans_cover_out",
      node_data = node_data(512, 384),
    },
  }
  for i, puff in ipairs(kPuffs) do
    local from = closing and puff.outside or puff.inside
    local to = closing and puff.inside or puff.outside
    children[#children + 1] = {
      type = 1,
      image = "trans_cloud_" .. i,
      fx = closing and "fx_trans_puff_in" or "fx_trans_puff_out",
      fx_end_coords = { to[1], to[2] },
      node_data = node_data(from[1], from[2]),
    }
  end
  NODES[name] = { type = 0, fx = phase, node_data = node_data(0, 0), children = children }
end

cloud_node("trans_cloud_start_3", "fx_trans_phase_cloud", true)
cloud_node("trans_cloud_end_3", "fx_trans_phase_cloud", false)
cloud_node("trans_cloud_start_3_loading", "fx_trans_phase_cloud_loading", true)
cloud_node("trans_cloud_end_3_loading", "fx_trans_phase_cloud", false)
