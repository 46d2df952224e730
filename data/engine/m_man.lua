-- The townspeople's names (m_man.lua's "name" indexes them, 1 to 63) and what they say: each
-- man_status entry is a list of texts, each text a list of lines (at most 5).

texts = texts or {}
texts.man_names = {
  "Fisher Doros",
  "Fisher Nikon",
  "Potter Lykos",
  "Baker Ione",
  "Baker Thea",
  "Builder Kleon",
  "Builder Milo",
  "Elder Aristos",
  "Elder Phaidon",
  "Healer Zoe",
  "Singer Melia",
  "Runner Ikaros",
  "Gardener Rhea",
  "Guard Brasidas",
  "Trader Hermon",
  "Trader Chloe",
  "Little Nysa",
  "Little Timon",
  "Priest Sophron",
  "Miller Glaukos",
  "Shepherd Daphnis",
  "Sheep",
  "Old horse",
  "Stable horse",
  "Townsperson 25",
  "Townsperson 26",
  "Townsperson 27",
  "Townsperson 28",
  "Townsperson 29",
  "Townsperson 30",
  "Townsperson 31",
  "Townsperson 32",
  "Townsperson 33",
  "Townsperson 34",
  "Townsperson 35",
  "Townsperson 36",
  "Townsperson 37",
  "Townsperson 38",
  "Townsperson 39",
  "Townsperson 40",
  "Townsperson 41",
  "Townsperson 42",
  "Townsperson 43",
  "Townsperson 44",
  "Townsperson 45",
  "Townsperson 46",
  "Townsperson 47",
  "Townsperson 48",
  "Townsperson 49",
  "Townsperson 50",
  "Townsperson 51",
  "Townsperson 52",
  "Townsperson 53",
  "Townsperson 54",
  "Townsperson 55",
  "Townsperson 56",
  "Townsperson 57",
  "Townsperson 58",
  "Townsperson 59",
  "Townsperson 60",
  "Townsperson 61",
  "Townsperson 62",
  "Townsperson 63",
}
texts.man_status = {
  chat = {
    { "Fine weather for the harbour.", "The boats are out early." },
    { "Have you seen the new houses?" },
    { "Our city grows every day!" },
  },
  greet = {
    { "Welcome, builder!", "The city waits for you." },
  },
  status_chat = { { "Just passing the time." } },
  status_greet = { { "Good day to you." } },
}

-- The townspeople's walks: straight from where they stand to the target at an even pace, and the
-- fixed visits their quests make; finished on arrival.
FX = FX or {}
FX.m_man_walk = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 40, 40, 100, 40, 40 } },
}
FX.m_man_walk_slow = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 20, 20, 100, 20, 20 } },
}
FX.m_man_visit = {
  stopflags = 2,
  pos = { 420, 470, 470, 430 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 40, 40, 100, 40, 40 } },
}
FX.m_man_visit_back = {
  stopflags = 2,
  pos = { 470, 430, 420, 470 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 40, 40, 100, 40, 40 } },
}
-- A short fade out and back in while the townsperson stands.
FX.m_man_fade = {
  stopflags = 1, lifetime = 2000,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 1000, 120, 120, 2000, 255, 255 } },
}
