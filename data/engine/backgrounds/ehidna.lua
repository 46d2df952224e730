-- The gorge of the serpent (g_back_ehidna, group "423"): eight layers of cliffs, far to near,
-- the serpent between them and four fogs.
local n = background_node
n("gb23_back_back", "gb_ehidna_back", 0, 0)
n("gb23_back_0", "gb23_back_0", 0, 240)
n("gb23_back_1", "gb23_back_1", 0, 120)
n("gb23_back_2", "gb23_back_2", 724, 140)
n("gb23_back_3", "gb23_back_3", 0, 500)
n("gb23_back_4", "gb23_back_4", -60, 268)
n("gb23_back_5", "gb23_back_5", 784, 288)
n("gb23_back_6", "gb23_back_6", 0, 648)
n("gb23_ehidna", "gb23_ehidna", 360, 230, "fx_gb23_ehidna")
for i, y in ipairs({ 300, 420, 520, 640 }) do
  n("gb23_fog_" .. i, "gb23_fog", 0, y, "fx_gb23_fog_" .. i)
  background_pulse("fx_gb23_fog_" .. i, 110, 230, 6000 + 1500 * i)
end
FX["fx_gb23_ehidna"] = {
  stopflags = 1, lifetime = 6000, restarts = -1,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 3000, 1.03, 1.03, 6000, 1, 1 } },
}
