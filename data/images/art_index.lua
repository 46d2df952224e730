-- Pictures made by tools/artgen (scripts/make-art). Generated: do not edit.
-- Keys are the files as TEXTURES names them; w, h: the picture's size in pixels.
-- hot_spot: where a cursor points, in pixels from the picture's top-left corner.
-- ruin_spots: the building places of the city map: centre x, y and foundation size w, h.
ART_INDEX = {
  -- button_wide, normal; face centre (120, 26), 2 px lower when pressed
  ["images\\gui\\button_wide_normal.png"] = { w = 240, h = 56 },
  -- button_wide, under the mouse; face centre (120, 26), 2 px lower when pressed
  ["images\\gui\\button_wide_cover.png"] = { w = 240, h = 56 },
  -- button_wide, pressed; face centre (120, 26), 2 px lower when pressed
  ["images\\gui\\button_wide_pressed.png"] = { w = 240, h = 56 },
  -- button_medium, normal; face centre (90, 22), 2 px lower when pressed
  ["images\\gui\\button_medium_normal.png"] = { w = 180, h = 48 },
  -- button_medium, under the mouse; face centre (90, 22), 2 px lower when pressed
  ["images\\gui\\button_medium_cover.png"] = { w = 180, h = 48 },
  -- button_medium, pressed; face centre (90, 22), 2 px lower when pressed
  ["images\\gui\\button_medium_pressed.png"] = { w = 180, h = 48 },
  -- button_small, normal; face centre (24, 22), 2 px lower when pressed
  ["images\\gui\\button_small_normal.png"] = { w = 48, h = 48 },
  -- button_small, under the mouse; face centre (24, 22), 2 px lower when pressed
  ["images\\gui\\button_small_cover.png"] = { w = 48, h = 48 },
  -- button_small, pressed; face centre (24, 22), 2 px lower when pressed
  ["images\\gui\\button_small_pressed.png"] = { w = 48, h = 48 },
  -- round close button, normal
  ["images\\gui\\button_close_normal.png"] = { w = 48, h = 48 },
  -- round close button, under the mouse
  ["images\\gui\\button_close_cover.png"] = { w = 48, h = 48 },
  -- round close button, pressed
  ["images\\gui\\button_close_pressed.png"] = { w = 48, h = 48 },
  -- check box, unchecked
  ["images\\gui\\checkbox_unchecked.png"] = { w = 32, h = 32 },
  -- check box, checked
  ["images\\gui\\checkbox_checked.png"] = { w = 32, h = 32 },
  -- slider track
  ["images\\gui\\slider_track.png"] = { w = 300, h = 16 },
  -- slider knob; its centre is at (14, 13)
  ["images\\gui\\slider_knob.png"] = { w = 28, h = 28 },
  -- edit field background
  ["images\\gui\\edit_field.png"] = { w = 320, h = 44 },
  -- dialog window: marble inside (15..497, 13..303), title band on y 13..59
  ["images\\gui\\dialog_frame.png"] = { w = 512, h = 320 },
  -- large marble panel (main menu), Greek key bands at top and bottom
  ["images\\gui\\panel_large.png"] = { w = 400, h = 560 },
  -- screen dim: black at half alpha, stretch over the screen
  ["images\\gui\\dim.png"] = { w = 8, h = 8 },
  -- hint window corner (top left; mirror for the others). Column x = 15 is the top edge and row y = 15 the left edge, for stretching
  ["images\\gui\\hint_corner.png"] = { w = 16, h = 16 },
  -- hint window fill (the corner's inside colour)
  ["images\\gui\\hint_fill.png"] = { w = 4, h = 4 },
  -- loading bar frame; the fill goes at (10, 8)
  ["images\\gui\\loading_frame.png"] = { w = 520, h = 40 },
  -- loading bar fill, shown from the left as the bar grows
  ["images\\gui\\loading_fill.png"] = { w = 500, h = 24 },
  -- game logo "Tolvarin 3"
  ["images\\logos\\logo_tolvarin.png"] = { w = 640, h = 200 },
  -- engine logo "qelt_engine"
  ["images\\logos\\logo_qelt_engine.png"] = { w = 480, h = 160 },
  -- studio logo "Quendry Games"
  ["images\\logos\\logo_quendry_games.png"] = { w = 480, h = 160 },
  -- the sound card: a lyre, "Best played with the sound on"
  ["images\\logos\\logo_sound.png"] = { w = 480, h = 160 },
  -- the game's motto over an olive branch
  ["images\\logos\\logo_motto.png"] = { w = 560, h = 160 },
  -- arrow pointer; hot spot at the tip
  ["images\\cursors\\cursor_arrow.png"] = { w = 32, h = 32, hot_spot = {2, 2} },
  -- pointing hand (over buttons); hot spot at the fingertip
  ["images\\cursors\\cursor_hand.png"] = { w = 32, h = 32, hot_spot = {12, 1} },
  -- four-point star glow, white (tint it)
  ["images\\effects\\fx_sparkle.png"] = { w = 32, h = 32 },
  -- soft white disc, alpha falls off from the centre
  ["images\\effects\\fx_soft_disc.png"] = { w = 64, h = 64 },
  -- smoke puff, light grey
  ["images\\effects\\fx_smoke.png"] = { w = 64, h = 64 },
  -- spark: bright dot with a glow
  ["images\\effects\\fx_spark.png"] = { w = 16, h = 16 },
  -- wide radial glow, white
  ["images\\effects\\fx_glow.png"] = { w = 128, h = 128 },
  -- lightning segment: bright band along x, uniform in x so segments join, fading in y
  ["images\\effects\\fx_lightning.png"] = { w = 64, h = 16 },
  -- soft cloud 1
  ["images\\effects\\fx_cloud_1.png"] = { w = 256, h = 128 },
  -- soft cloud 2
  ["images\\effects\\fx_cloud_2.png"] = { w = 256, h = 128 },
  -- soft cloud 3
  ["images\\effects\\fx_cloud_3.png"] = { w = 256, h = 128 },
  -- transition cover: opaque clouds over the whole screen
  ["images\\effects\\fx_cloud_cover.png"] = { w = 1024, h = 768 },
  -- plain white (fades)
  ["images\\effects\\fx_white.png"] = { w = 8, h = 8 },
  -- surf foam streak, white
  ["images\\effects\\fx_surf_foam.png"] = { w = 128, h = 32 },
  -- water shimmer, white; tiles seamlessly
  ["images\\effects\\fx_water_shimmer.png"] = { w = 64, h = 64 },
  -- chip 1, red, symbol disc
  ["images\\chips\\chip_red.png"] = { w = 56, h = 48 },
  -- chip 2, blue, symbol drop
  ["images\\chips\\chip_blue.png"] = { w = 56, h = 48 },
  -- chip 3, green, symbol leaf
  ["images\\chips\\chip_green.png"] = { w = 56, h = 48 },
  -- chip 4, yellow, symbol star
  ["images\\chips\\chip_yellow.png"] = { w = 56, h = 48 },
  -- chip 5, purple, symbol crescent
  ["images\\chips\\chip_purple.png"] = { w = 56, h = 48 },
  -- chip 6, orange, symbol triangle
  ["images\\chips\\chip_orange.png"] = { w = 56, h = 48 },
  -- chip 7, cyan, symbol diamond
  ["images\\chips\\chip_cyan.png"] = { w = 56, h = 48 },
  -- chip 8, white, symbol cross
  ["images\\chips\\chip_white.png"] = { w = 56, h = 48 },
  -- field cell background (flat-topped hexagon, translucent)
  ["images\\chips\\cell_background.png"] = { w = 60, h = 52 },
  -- city map: sea on the right, a river to it, lanes between 28 building sites and places for the guide's house, the olive tree and four trees
  ["images\\map\\map_city.png"] = { w = 1024, h = 768,
    ruin_spots = {
      { x = 56, y = 64, w = 72, h = 52 },
      { x = 262, y = 64, w = 72, h = 52 },
      { x = 392, y = 72, w = 72, h = 52 },
      { x = 522, y = 64, w = 72, h = 52 },
      { x = 650, y = 72, w = 72, h = 52 },
      { x = 88, y = 176, w = 72, h = 52 },
      { x = 356, y = 180, w = 72, h = 52 },
      { x = 476, y = 172, w = 72, h = 52 },
      { x = 596, y = 184, w = 72, h = 52 },
      { x = 84, y = 292, w = 72, h = 52 },
      { x = 200, y = 286, w = 72, h = 52 },
      { x = 432, y = 290, w = 72, h = 52 },
      { x = 552, y = 296, w = 72, h = 52 },
      { x = 644, y = 298, w = 72, h = 52 },
      { x = 76, y = 404, w = 72, h = 52 },
      { x = 206, y = 398, w = 72, h = 52 },
      { x = 516, y = 396, w = 72, h = 52 },
      { x = 640, y = 408, w = 72, h = 52 },
      { x = 70, y = 512, w = 72, h = 52 },
      { x = 200, y = 508, w = 72, h = 52 },
      { x = 330, y = 504, w = 72, h = 52 },
      { x = 444, y = 520, w = 72, h = 52 },
      { x = 92, y = 622, w = 72, h = 52 },
      { x = 224, y = 620, w = 72, h = 52 },
      { x = 352, y = 616, w = 72, h = 52 },
      { x = 480, y = 624, w = 72, h = 52 },
      { x = 604, y = 636, w = 72, h = 52 },
      { x = 90, y = 716, w = 72, h = 52 },
      { x = 214, y = 716, w = 80, h = 52 },
      { x = 340, y = 716, w = 72, h = 52 },
      { x = 466, y = 712, w = 32, h = 32 },
      { x = 580, y = 724, w = 32, h = 32 },
      { x = 300, y = 412, w = 32, h = 32 },
      { x = 700, y = 196, w = 32, h = 32 },
    },
  },
  -- glints on the map's sea, white; lay it over the map at (704, 0) and fade it to move the water
  ["images\\map\\map_water_overlay.png"] = { w = 320, h = 768 },
  -- level background: calm sky and sea
  ["images\\backgrounds\\bg_calm_sea.png"] = { w = 1024, h = 768 },
  -- the academy on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\academy.png"] = { w = 384, h = 88 },
  -- the bridge on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\bridge.png"] = { w = 384, h = 88 },
  -- the forum on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\forum.png"] = { w = 384, h = 88 },
  -- the garden on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\garden.png"] = { w = 384, h = 88 },
  -- the hospital on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\hospital.png"] = { w = 384, h = 88 },
  -- the house1 on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\house1.png"] = { w = 384, h = 88 },
  -- the house2 on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\house2.png"] = { w = 384, h = 88 },
  -- the house3 on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\house3.png"] = { w = 384, h = 88 },
  -- the lighthouse on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\lighthouse.png"] = { w = 384, h = 88 },
  -- the mill on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\mill.png"] = { w = 384, h = 88 },
  -- the paladium on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\paladium.png"] = { w = 384, h = 88 },
  -- the parfenon on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\parfenon.png"] = { w = 384, h = 88 },
  -- the philosofy on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\philosofy.png"] = { w = 384, h = 88 },
  -- the port on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\port.png"] = { w = 384, h = 88 },
  -- the pottery on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\pottery.png"] = { w = 384, h = 88 },
  -- the road on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\road.png"] = { w = 384, h = 88 },
  -- the sathene on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\sathene.png"] = { w = 384, h = 88 },
  -- the sheep on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\sheep.png"] = { w = 384, h = 88 },
  -- the stable on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\stable.png"] = { w = 384, h = 88 },
  -- the stadium on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\stadium.png"] = { w = 384, h = 88 },
  -- the szeus on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\szeus.png"] = { w = 384, h = 88 },
  -- the theatre on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\theatre.png"] = { w = 384, h = 88 },
  -- the tower on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\tower.png"] = { w = 384, h = 88 },
  -- the wall on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\wall.png"] = { w = 384, h = 88 },
  -- the well on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\well.png"] = { w = 384, h = 88 },
  -- the wind on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\wind.png"] = { w = 384, h = 88 },
  -- the yard on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\yard.png"] = { w = 384, h = 88 },
  -- the ztemple on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the bottom edge
  ["images\\map\\builds\\ztemple.png"] = { w = 384, h = 88 },
  -- scenery of the city map: tree1, standing on its bottom edge
  ["images\\map\\builds\\scenery_tree1.png"] = { w = 48, h = 64 },
  -- scenery of the city map: tree2, standing on its bottom edge
  ["images\\map\\builds\\scenery_tree2.png"] = { w = 48, h = 64 },
  -- scenery of the city map: tree3, standing on its bottom edge
  ["images\\map\\builds\\scenery_tree3.png"] = { w = 48, h = 64 },
  -- scenery of the city map: tree4, standing on its bottom edge
  ["images\\map\\builds\\scenery_tree4.png"] = { w = 48, h = 64 },
  -- scenery of the city map: edip, standing on its bottom edge
  ["images\\map\\builds\\scenery_edip.png"] = { w = 80, h = 72 },
  -- scenery of the city map: landscape, standing on its bottom edge
  ["images\\map\\builds\\scenery_landscape.png"] = { w = 112, h = 36 },
  -- scenery of the city map: river, standing on its bottom edge
  ["images\\map\\builds\\scenery_river.png"] = { w = 80, h = 48 },
  -- scenery of the city map: sea, standing on its bottom edge
  ["images\\map\\builds\\scenery_sea.png"] = { w = 112, h = 72 },
  -- scaffold poles in a dust cloud, over a site while its building goes up
  ["images\\effects\\fx_build_dust.png"] = { w = 112, h = 96 },
  -- townsperson man_m_1: rows walk, stand, work of four 32 x 40 frames, facing right, feet on the bottom edge
  ["images\\map\\people\\man_m_1.png"] = { w = 128, h = 120 },
  -- townsperson man_m_2: rows walk, stand, work of four 32 x 40 frames, facing right, feet on the bottom edge
  ["images\\map\\people\\man_m_2.png"] = { w = 128, h = 120 },
  -- townsperson man_w_1: rows walk, stand, work of four 32 x 40 frames, facing right, feet on the bottom edge
  ["images\\map\\people\\man_w_1.png"] = { w = 128, h = 120 },
  -- townsperson man_w_2: rows walk, stand, work of four 32 x 40 frames, facing right, feet on the bottom edge
  ["images\\map\\people\\man_w_2.png"] = { w = 128, h = 120 },
  -- townsperson man_old_1: rows walk, stand, work of four 32 x 40 frames, facing right, feet on the bottom edge
  ["images\\map\\people\\man_old_1.png"] = { w = 128, h = 120 },
  -- townsperson sheep_m_1: rows walk, stand, work of four 32 x 40 frames, facing right, feet on the bottom edge
  ["images\\map\\people\\sheep_m_1.png"] = { w = 128, h = 120 },
  -- townsperson horse_m_1: rows walk, stand, work of four 32 x 40 frames, facing right, feet on the bottom edge
  ["images\\map\\people\\horse_m_1.png"] = { w = 128, h = 120 },
  -- townsperson horse_m_2: rows walk, stand, work of four 32 x 40 frames, facing right, feet on the bottom edge
  ["images\\map\\people\\horse_m_2.png"] = { w = 128, h = 120 },
  -- a townsperson's ground shadow, centred under the feet
  ["images\\map\\people\\shadow_man.png"] = { w = 20, h = 8 },
  -- a townsperson's ground shadow, centred under the feet
  ["images\\map\\people\\shadow_sheep.png"] = { w = 26, h = 8 },
  -- a townsperson's ground shadow, centred under the feet
  ["images\\map\\people\\shadow_horse.png"] = { w = 32, h = 10 },
  -- status icons over a townsperson: 5 good, 5 bad, 2 for a missing building, 24 x 24
  ["images\\map\\people\\icons.png"] = { w = 288, h = 24 },
  -- planks and a hammer a builder leaves on the ground
  ["images\\map\\people\\tools.png"] = { w = 28, h = 16 },
  -- speech window of size 1, corner ul: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s1_ul.png"] = { w = 274, h = 60 },
  -- speech window of size 1, corner ur: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s1_ur.png"] = { w = 274, h = 60 },
  -- speech window of size 1, corner dr: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s1_dr.png"] = { w = 260, h = 74 },
  -- speech window of size 1, corner dl: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s1_dl.png"] = { w = 260, h = 74 },
  -- speech window of size 2, corner ul: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s2_ul.png"] = { w = 314, h = 104 },
  -- speech window of size 2, corner ur: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s2_ur.png"] = { w = 314, h = 104 },
  -- speech window of size 2, corner dr: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s2_dr.png"] = { w = 300, h = 118 },
  -- speech window of size 2, corner dl: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s2_dl.png"] = { w = 300, h = 118 },
  -- speech window of size 3, corner ul: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s3_ul.png"] = { w = 354, h = 148 },
  -- speech window of size 3, corner ur: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s3_ur.png"] = { w = 354, h = 148 },
  -- speech window of size 3, corner dr: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s3_dr.png"] = { w = 340, h = 162 },
  -- speech window of size 3, corner dl: a parchment panel whose tail points at the speaker
  ["images\\map\\people\\swin_s3_dl.png"] = { w = 340, h = 162 },
  -- speakers' faces, 40 x 40: the cast's face_nodes and the guide's, good row over bad
  ["images\\map\\people\\faces.png"] = { w = 280, h = 80 },
  -- cell floor (flat-topped hexagon, translucent)
  ["images\\field\\tile_0.png"] = { w = 72, h = 62 },
  -- cell floor under 1 stone layer
  ["images\\field\\tile_1.png"] = { w = 72, h = 62 },
  -- cell floor under 2 stone layers
  ["images\\field\\tile_2.png"] = { w = 72, h = 62 },
  -- cell floor under 3 stone layers
  ["images\\field\\tile_3.png"] = { w = 72, h = 62 },
  -- chain highlight over a cell's floor
  ["images\\field\\selected.png"] = { w = 72, h = 62 },
  -- cells a bomb in the chain would clear
  ["images\\field\\blast.png"] = { w = 72, h = 62 },
  -- field outline, one cell side, variant 1 (white: tinted by the background)
  ["images\\field\\border_1.png"] = { w = 44, h = 10 },
  -- field outline, one cell side, variant 2 (white: tinted by the background)
  ["images\\field\\border_2.png"] = { w = 44, h = 10 },
  -- field outline, one cell side, variant 3 (white: tinted by the background)
  ["images\\field\\border_3.png"] = { w = 44, h = 10 },
  -- coin
  ["images\\field\\coin.png"] = { w = 48, h = 48 },
  -- bundle of coins
  ["images\\field\\coin_bundle.png"] = { w = 56, h = 48 },
  -- time bonus
  ["images\\field\\time.png"] = { w = 48, h = 48 },
  -- teleport entrance 1, closed
  ["images\\field\\port_closed_1.png"] = { w = 56, h = 48 },
  -- teleport entrance 1, open
  ["images\\field\\port_open_1.png"] = { w = 56, h = 48 },
  -- teleport exit 1
  ["images\\field\\port_exit_1.png"] = { w = 56, h = 48 },
  -- teleport entrance 2, closed
  ["images\\field\\port_closed_2.png"] = { w = 56, h = 48 },
  -- teleport entrance 2, open
  ["images\\field\\port_open_2.png"] = { w = 56, h = 48 },
  -- teleport exit 2
  ["images\\field\\port_exit_2.png"] = { w = 56, h = 48 },
  -- teleport entrance 3, closed
  ["images\\field\\port_closed_3.png"] = { w = 56, h = 48 },
  -- teleport entrance 3, open
  ["images\\field\\port_open_3.png"] = { w = 56, h = 48 },
  -- teleport exit 3
  ["images\\field\\port_exit_3.png"] = { w = 56, h = 48 },
  -- level background: a meadow under a summer sky
  ["images\\backgrounds\\bg_meadow.png"] = { w = 1024, h = 768 },
  -- level background: a temple's columns at dusk
  ["images\\backgrounds\\bg_temple.png"] = { w = 1024, h = 768 },
  -- stone, look 0
  ["images\\field\\stone_0.png"] = { w = 56, h = 52 },
  -- stone, look 1
  ["images\\field\\stone_1.png"] = { w = 56, h = 52 },
  -- stone, look 2
  ["images\\field\\stone_2.png"] = { w = 56, h = 52 },
  -- stone, look 3
  ["images\\field\\stone_3.png"] = { w = 56, h = 52 },
  -- stone, look 4
  ["images\\field\\stone_4.png"] = { w = 56, h = 52 },
  -- gem 0
  ["images\\field\\gem_0.png"] = { w = 48, h = 48 },
  -- gem 1
  ["images\\field\\gem_1.png"] = { w = 48, h = 48 },
  -- gem 2
  ["images\\field\\gem_2.png"] = { w = 48, h = 48 },
  -- gem 3
  ["images\\field\\gem_3.png"] = { w = 48, h = 48 },
  -- gem 4
  ["images\\field\\gem_4.png"] = { w = 48, h = 48 },
  -- gem 5
  ["images\\field\\gem_5.png"] = { w = 48, h = 48 },
  -- gem 6
  ["images\\field\\gem_6.png"] = { w = 48, h = 48 },
  -- gem 7
  ["images\\field\\gem_7.png"] = { w = 48, h = 48 },
  -- gem 8
  ["images\\field\\gem_8.png"] = { w = 48, h = 48 },
  -- gem 9
  ["images\\field\\gem_9.png"] = { w = 48, h = 48 },
  -- chest
  ["images\\field\\chest.png"] = { w = 56, h = 48 },
  -- key 1
  ["images\\field\\key_1.png"] = { w = 48, h = 48 },
  -- door of key 1
  ["images\\field\\door_1.png"] = { w = 64, h = 62 },
  -- key 2
  ["images\\field\\key_2.png"] = { w = 48, h = 48 },
  -- door of key 2
  ["images\\field\\door_2.png"] = { w = 64, h = 62 },
  -- key 3
  ["images\\field\\key_3.png"] = { w = 48, h = 48 },
  -- door of key 3
  ["images\\field\\door_3.png"] = { w = 64, h = 62 },
  -- monolith, 1 step left
  ["images\\field\\monolith_0.png"] = { w = 72, h = 62 },
  -- monolith, 2 steps left
  ["images\\field\\monolith_1.png"] = { w = 72, h = 62 },
  -- monolith, 3 steps left
  ["images\\field\\monolith_2.png"] = { w = 72, h = 62 },
  -- monolith in its mega shell
  ["images\\field\\monolith_mega.png"] = { w = 72, h = 62 },
  -- 1 lock
  ["images\\field\\lock_1.png"] = { w = 64, h = 56 },
  -- 1 lock, selected
  ["images\\field\\lock_select_1.png"] = { w = 64, h = 56 },
  -- 2 locks
  ["images\\field\\lock_2.png"] = { w = 64, h = 56 },
  -- 2 locks, selected
  ["images\\field\\lock_select_2.png"] = { w = 64, h = 56 },
  -- 3 locks
  ["images\\field\\lock_3.png"] = { w = 64, h = 56 },
  -- 3 locks, selected
  ["images\\field\\lock_select_3.png"] = { w = 64, h = 56 },
  -- 4 locks
  ["images\\field\\lock_4.png"] = { w = 64, h = 56 },
  -- 4 locks, selected
  ["images\\field\\lock_select_4.png"] = { w = 64, h = 56 },
  -- 5 locks
  ["images\\field\\lock_5.png"] = { w = 64, h = 56 },
  -- 5 locks, selected
  ["images\\field\\lock_select_5.png"] = { w = 64, h = 56 },
  -- coin flying onto the field
  ["images\\field\\coin_fly.png"] = { w = 40, h = 40 },
  -- flash of a coin landing
  ["images\\field\\coin_land.png"] = { w = 64, h = 64 },
  -- bomb, eight pulsing frames of 56 x 56 side by side
  ["images\\field\\bomb.png"] = { w = 448, h = 56 },
  -- megabomb, eight pulsing frames of 64 x 64 side by side
  ["images\\field\\bomb_mega.png"] = { w = 512, h = 64 },
  -- the spark at the end of a bomb's fuse
  ["images\\field\\bomb_spark.png"] = { w = 16, h = 16 },
  -- the glow around a fuse spark
  ["images\\field\\bomb_spark_glow.png"] = { w = 32, h = 32 },
  -- line bonus 0: /
  ["images\\field\\line_bonus_0.png"] = { w = 56, h = 56 },
  -- line bonus 1: |
  ["images\\field\\line_bonus_1.png"] = { w = 56, h = 56 },
  -- line bonus 2: \
  ["images\\field\\line_bonus_2.png"] = { w = 56, h = 56 },
  -- line bonus 3: X
  ["images\\field\\line_bonus_3.png"] = { w = 56, h = 56 },
  -- line bonus 4: star
  ["images\\field\\line_bonus_4.png"] = { w = 56, h = 56 },
  -- a lightning bolt lying along +x from its left end
  ["images\\field\\bolt.png"] = { w = 96, h = 24 },
  -- where a lightning bolt strikes
  ["images\\field\\bolt_hit.png"] = { w = 64, h = 64 },
  -- a bomb's explosion
  ["images\\field\\explosion.png"] = { w = 128, h = 128 },
  -- map HUD: the plaque of the menu and help buttons
  ["images\\hud\\menu_panel.png"] = { w = 152, h = 80 },
  -- map HUD: the plaque of the view button
  ["images\\hud\\view_panel.png"] = { w = 92, h = 92 },
  -- map HUD: the plaque of the shop's back button
  ["images\\hud\\back_panel.png"] = { w = 84, h = 84 },
  -- view mode: the small panel of its back button
  ["images\\hud\\view_mode_panel.png"] = { w = 240, h = 84 },
  -- map HUD: menu button, normal
  ["images\\hud\\button_menu_normal.png"] = { w = 56, h = 56 },
  -- map HUD: help button, normal
  ["images\\hud\\button_help_normal.png"] = { w = 56, h = 56 },
  -- map HUD: view button, normal
  ["images\\hud\\button_view_normal.png"] = { w = 64, h = 64 },
  -- map HUD and view mode: back button, normal
  ["images\\hud\\button_back_normal.png"] = { w = 56, h = 56 },
  -- map HUD: play button (light, for tinting), normal
  ["images\\hud\\button_play_normal.png"] = { w = 220, h = 84 },
  -- map HUD: menu button, cover
  ["images\\hud\\button_menu_cover.png"] = { w = 56, h = 56 },
  -- map HUD: help button, cover
  ["images\\hud\\button_help_cover.png"] = { w = 56, h = 56 },
  -- map HUD: view button, cover
  ["images\\hud\\button_view_cover.png"] = { w = 64, h = 64 },
  -- map HUD and view mode: back button, cover
  ["images\\hud\\button_back_cover.png"] = { w = 56, h = 56 },
  -- map HUD: play button (light, for tinting), cover
  ["images\\hud\\button_play_cover.png"] = { w = 220, h = 84 },
  -- map HUD: menu button, pressed
  ["images\\hud\\button_menu_pressed.png"] = { w = 56, h = 56 },
  -- map HUD: help button, pressed
  ["images\\hud\\button_help_pressed.png"] = { w = 56, h = 56 },
  -- map HUD: view button, pressed
  ["images\\hud\\button_view_pressed.png"] = { w = 64, h = 64 },
  -- map HUD and view mode: back button, pressed
  ["images\\hud\\button_back_pressed.png"] = { w = 56, h = 56 },
  -- map HUD: play button (light, for tinting), pressed
  ["images\\hud\\button_play_pressed.png"] = { w = 220, h = 84 },
  -- map HUD: the buy strip with four slot frames
  ["images\\hud\\buy_strip.png"] = { w = 460, h = 124 },
  -- map HUD: the gold panel with a coin stack
  ["images\\hud\\gold_panel.png"] = { w = 220, h = 64 },
  -- map HUD: the reminder, pointing down
  ["images\\hud\\reminder_arrow.png"] = { w = 48, h = 64 },
  -- map help: the parchment
  ["images\\hud\\help_parchment.png"] = { w = 920, h = 660 },
  -- map help: the card behind a text block
  ["images\\hud\\help_block.png"] = { w = 400, h = 160 },
  -- the timer plaque, the tube cut out
  ["images\\hud\\timer_back.png"] = { w = 140, h = 680 },
  -- the untimed plaque
  ["images\\hud\\timer_back_notime.png"] = { w = 140, h = 680 },
  -- the plaque below the tube, over the sunk fill
  ["images\\hud\\timer_shutter.png"] = { w = 140, h = 318 },
  -- the untimed plaque below the tube
  ["images\\hud\\timer_shutter_notime.png"] = { w = 140, h = 318 },
  -- inside of the tube
  ["images\\hud\\timer_tube.png"] = { w = 44, h = 304 },
  -- the time fill
  ["images\\hud\\timer_fill.png"] = { w = 40, h = 300 },
  -- the untimed level's fill
  ["images\\hud\\timer_fill_notime.png"] = { w = 40, h = 300 },
  -- the fill when time runs low
  ["images\\hud\\timer_fill_warning.png"] = { w = 40, h = 300 },
  -- the tube's front gleam
  ["images\\hud\\timer_glass_1.png"] = { w = 44, h = 304 },
  -- the tube's rim
  ["images\\hud\\timer_glass_2.png"] = { w = 44, h = 304 },
  -- the fill's surface
  ["images\\hud\\timer_fill_up.png"] = { w = 40, h = 8 },
  -- a gleam on the surface
  ["images\\hud\\timer_fill_up2.png"] = { w = 8, h = 4 },
  -- a bubble rising in the tube
  ["images\\hud\\timer_bubble.png"] = { w = 8, h = 8 },
  -- time rank 1
  ["images\\hud\\timer_rank_1.png"] = { w = 48, h = 48 },
  -- time rank 2
  ["images\\hud\\timer_rank_2.png"] = { w = 48, h = 48 },
  -- time rank 3
  ["images\\hud\\timer_rank_3.png"] = { w = 48, h = 48 },
  -- no rank
  ["images\\hud\\timer_rank_empty.png"] = { w = 48, h = 48 },
  -- an untimed level's medal
  ["images\\hud\\timer_rank_notime.png"] = { w = 48, h = 48 },
  -- counters' frame, score and gold
  ["images\\hud\\timer_cover_classic.png"] = { w = 140, h = 112 },
  -- counters' frame of a puzzle
  ["images\\hud\\timer_cover_puzzle.png"] = { w = 140, h = 112 },
  -- counters' frame of a crash level
  ["images\\hud\\timer_cover_crash.png"] = { w = 140, h = 112 },
  -- counters' frame of a castle level
  ["images\\hud\\timer_cover_coins.png"] = { w = 140, h = 112 },
  -- a phoenix feather flying to the gold
  ["images\\hud\\timer_phoenix.png"] = { w = 40, h = 40 },
  -- a castle level's laurel flying to the coins
  ["images\\hud\\timer_laurel.png"] = { w = 44, h = 44 },
  -- the flash of a time gain
  ["images\\hud\\timer_time_add.png"] = { w = 64, h = 64 },
  -- the red glow of little time
  ["images\\hud\\timer_warning_light.png"] = { w = 80, h = 340 },
  -- level HUD: the plaque of the menu and help buttons
  ["images\\hud\\level_menu_panel.png"] = { w = 164, h = 84 },
  -- level HUD: the olive branch under the menu buttons
  ["images\\hud\\level_menu_olives.png"] = { w = 180, h = 44 },
  -- level HUD: the plaque of the view button
  ["images\\hud\\level_view_panel.png"] = { w = 92, h = 92 },
  -- level HUD: the top band behind the level's caption
  ["images\\hud\\level_up_band.png"] = { w = 520, h = 52 },
  -- map shop: a build slot's frame
  ["images\\hud\\shop_slot_back.png"] = { w = 92, h = 90 },
  -- map shop: a build slot's shadow
  ["images\\hud\\shop_slot_shadow.png"] = { w = 92, h = 90 },
  -- map shop: a hovered slot's light
  ["images\\hud\\shop_slot_light.png"] = { w = 92, h = 90 },
  -- map shop: the cover of a slot out of reach
  ["images\\hud\\shop_slot_nogold.png"] = { w = 84, h = 80 },
  -- map shop: the cover of a standing building
  ["images\\hud\\shop_slot_done_cover.png"] = { w = 84, h = 80 },
  -- map shop: the done mark
  ["images\\hud\\shop_slot_done.png"] = { w = 44, h = 44 },
  -- map shop: the done mark's sparkle, four frames
  ["images\\hud\\shop_sparkle.png"] = { w = 128, h = 32 },
  -- map shop: the card over a hovered slot
  ["images\\hud\\shop_card.png"] = { w = 240, h = 128 },
  -- map shop: the coin beside a price
  ["images\\hud\\shop_coin.png"] = { w = 24, h = 24 },
  -- map shop: a variant button's plate
  ["images\\hud\\shop_plate.png"] = { w = 104, h = 104 },
  -- map shop: a variant out of reach
  ["images\\hud\\shop_plate_nogold.png"] = { w = 104, h = 104 },
  -- map shop: a variant button's shadow
  ["images\\hud\\shop_plate_shadow.png"] = { w = 104, h = 104 },
  -- map shop: a hovered variant button's light
  ["images\\hud\\shop_plate_light.png"] = { w = 104, h = 104 },
  -- trophy popup: the medallion of trophy 0
  ["images\\trophies\\info_1.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 1
  ["images\\trophies\\info_2.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 2
  ["images\\trophies\\info_3.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 3
  ["images\\trophies\\info_4.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 4
  ["images\\trophies\\info_5.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 5
  ["images\\trophies\\info_6.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 6
  ["images\\trophies\\info_7.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 7
  ["images\\trophies\\info_8.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 8
  ["images\\trophies\\info_9.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 9
  ["images\\trophies\\info_10.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 10
  ["images\\trophies\\info_11.png"] = { w = 72, h = 72 },
  -- trophy popup: the medallion of trophy 11
  ["images\\trophies\\info_12.png"] = { w = 72, h = 72 },
  -- chain arrow pointing right (white: turned and tinted by the data)
  ["images\\field\\arrow.png"] = { w = 30, h = 18 },
  -- glow of a blinking or appearing cell (white: tinted)
  ["images\\field\\glow.png"] = { w = 72, h = 62 },
  -- ring of something appearing on a cell (white: tinted)
  ["images\\field\\ring.png"] = { w = 64, h = 64 },
  -- debris shard 1 (white: tinted by each debris family)
  ["images\\field\\shard_1.png"] = { w = 14, h = 14 },
  -- debris shard 2 (white: tinted by each debris family)
  ["images\\field\\shard_2.png"] = { w = 14, h = 14 },
  -- debris shard 3 (white: tinted by each debris family)
  ["images\\field\\shard_3.png"] = { w = 14, h = 14 },
  -- level background bonus: the back picture
  ["images\\backgrounds\\bonus\\back.png"] = { w = 1024, h = 768 },
  -- level background bonus: layers
  ["images\\backgrounds\\bonus\\layers_1.png"] = { w = 1024, h = 1024 },
  -- level background bonus: layers
  ["images\\backgrounds\\bonus\\layers_2.png"] = { w = 1024, h = 1024 },
  -- level background cave: the back picture
  ["images\\backgrounds\\cave\\back.png"] = { w = 1024, h = 768 },
  -- level background cave: layers
  ["images\\backgrounds\\cave\\layers_1.png"] = { w = 1024, h = 1024 },
  -- level background cave: layers
  ["images\\backgrounds\\cave\\layers_2.png"] = { w = 1024, h = 1024 },
  -- level background coast: the back picture
  ["images\\backgrounds\\coast\\back.png"] = { w = 1024, h = 768 },
  -- level background coast: layers
  ["images\\backgrounds\\coast\\layers_1.png"] = { w = 1024, h = 1024 },
  -- level background coast: layers
  ["images\\backgrounds\\coast\\layers_2.png"] = { w = 1024, h = 1024 },
  -- level background ehidna: the back picture
  ["images\\backgrounds\\ehidna\\back.png"] = { w = 1024, h = 768 },
  -- level background ehidna: layers
  ["images\\backgrounds\\ehidna\\layers_1.png"] = { w = 1024, h = 1024 },
  -- level background ehidna: layers
  ["images\\backgrounds\\ehidna\\layers_2.png"] = { w = 1024, h = 1024 },
  -- level background favn: the back picture
  ["images\\backgrounds\\favn\\back.png"] = { w = 1024, h = 768 },
  -- level background favn: layers
  ["images\\backgrounds\\favn\\layers_1.png"] = { w = 1024, h = 1024 },
  -- level background favn: layers
  ["images\\backgrounds\\favn\\layers_2.png"] = { w = 1024, h = 1024 },
  -- level background ship: the back picture
  ["images\\backgrounds\\ship\\back.png"] = { w = 1024, h = 768 },
  -- level background ship: layers
  ["images\\backgrounds\\ship\\layers_1.png"] = { w = 1024, h = 1024 },
  -- level background vortex: the back picture
  ["images\\backgrounds\\vortex\\back.png"] = { w = 1024, h = 768 },
  -- level background vortex: layers
  ["images\\backgrounds\\vortex\\layers_1.png"] = { w = 1024, h = 1024 },
  -- level background vortex: layers
  ["images\\backgrounds\\vortex\\layers_2.png"] = { w = 1024, h = 1024 },
  -- player list window: marble inside (15..625, 13..539), title band on y 13..65
  ["images\\gui\\dialog_huge.png"] = { w = 640, h = 560 },
  -- player name plate
  ["images\\gui\\name_plate_normal.png"] = { w = 240, h = 56 },
  -- player name plate, under the mouse
  ["images\\gui\\name_plate_cover.png"] = { w = 240, h = 56 },
  -- player name plate, pressed
  ["images\\gui\\name_plate_pressed.png"] = { w = 240, h = 56 },
  -- the light round the chosen name plate
  ["images\\gui\\name_plate_light.png"] = { w = 264, h = 80 },
  -- the comics' backdrop with the caption band
  ["images\\comics\\comic_back.png"] = { w = 1024, h = 768 },
  -- intro: the city in ruins
  ["images\\comics\\panel_ruins.png"] = { w = 440, h = 300 },
  -- intro: the messenger of the gods
  ["images\\comics\\panel_messenger.png"] = { w = 440, h = 300 },
  -- intro: the player called to rebuild
  ["images\\comics\\panel_call.png"] = { w = 440, h = 300 },
  -- final: the city restored
  ["images\\comics\\panel_restored.png"] = { w = 440, h = 300 },
  -- final: the celebration
  ["images\\comics\\panel_feast.png"] = { w = 440, h = 300 },
  -- a townsman
  ["images\\comics\\figure_builder.png"] = { w = 140, h = 220 },
  -- an elder
  ["images\\comics\\figure_elder.png"] = { w = 140, h = 220 },
  -- a child, cheering
  ["images\\comics\\figure_child.png"] = { w = 140, h = 220 },
  -- a priestess
  ["images\\comics\\figure_priestess.png"] = { w = 140, h = 220 },
  -- the hero who speaks
  ["images\\comics\\comic_hero.png"] = { w = 240, h = 380 },
  -- clouds over the comic's top
  ["images\\comics\\sky_frame.png"] = { w = 1024, h = 140 },
  -- the gold rule at the top
  ["images\\comics\\sky_frame2.png"] = { w = 1024, h = 24 },
  -- dark scroll (the credits): sheet on x 42..558, rollers across y 0..40 and 540..580
  ["images\\gui\\scroll_dark.png"] = { w = 600, h = 580 },
  -- light scroll (the build information): sheet on x 42..558, rollers across y 0..40 and 540..580
  ["images\\gui\\scroll_light.png"] = { w = 600, h = 580 },
  -- the credits' emblem: a gold disc with laurel and a star
  ["images\\gui\\scroll_emblem.png"] = { w = 96, h = 96 },
  -- results scroll; row slots at y 96, 164, 232 and the total at 316 (56 px tall), icon seats centred at x 84
  ["images\\results\\scroll.png"] = { w = 480, h = 440 },
  -- paper over the third slot of an untimed level (its time row)
  ["images\\results\\cover_notime.png"] = { w = 400, h = 64 },
  -- gold band over the third slot of a bonus level (the chests), its seat at x 44
  ["images\\results\\cover_bonus.png"] = { w = 400, h = 64 },
  -- row icon: the gold collected (a stack of coins)
  ["images\\results\\icon_gold.png"] = { w = 48, h = 48 },
  -- row icon: the gold for the score (a star)
  ["images\\results\\icon_score.png"] = { w = 48, h = 48 },
  -- row icon: the gold for the time left (an hourglass)
  ["images\\results\\icon_time.png"] = { w = 48, h = 48 },
  -- row icon: the chests of a bonus level
  ["images\\results\\icon_chests.png"] = { w = 48, h = 48 },
  -- row icon: the total (a money bag)
  ["images\\results\\icon_total.png"] = { w = 48, h = 48 },
  -- a row landing: white burst (tinted and scaled by the data)
  ["images\\results\\burst.png"] = { w = 96, h = 96 },
  -- the total landing: a larger white burst
  ["images\\results\\burst_total.png"] = { w = 160, h = 160 },
  -- map reels: the small message window
  ["images\\reels\\reel_win_small.png"] = { w = 360, h = 160 },
  -- map reels: the large message window
  ["images\\reels\\reel_win_large.png"] = { w = 480, h = 240 },
  -- map reels: the arrow pointing down
  ["images\\reels\\reel_arrow_down.png"] = { w = 64, h = 64 },
  -- map reels: the arrow pointing left
  ["images\\reels\\reel_arrow_left.png"] = { w = 64, h = 64 },
  -- map reels: the arrow pointing up
  ["images\\reels\\reel_arrow_up.png"] = { w = 64, h = 64 },
  -- map reels: the arrow pointing right
  ["images\\reels\\reel_arrow_right.png"] = { w = 64, h = 64 },
  -- the guide Edip: rows walk, stand, talk of four 32 x 40 frames, facing right, feet on the bottom edge
  ["images\\map\\people\\edip.png"] = { w = 128, h = 120 },
  -- the guide's ground shadow
  ["images\\map\\people\\edip_shadow.png"] = { w = 22, h = 8 },
  -- the sign over the guide's door: asleep
  ["images\\map\\people\\edip_zzz.png"] = { w = 28, h = 24 },
  -- the sign over the guide's door: resting
  ["images\\map\\people\\edip_rest.png"] = { w = 24, h = 24 },
  -- task slot plaque (prize part to x 95, text above the bar groove 101..185, badge at the right)
  ["images\\hud\\tasks\\slot.png"] = { w = 240, h = 100 },
  -- task slot's hover rim
  ["images\\hud\\tasks\\slot_cover.png"] = { w = 240, h = 100 },
  -- green wash over a done task
  ["images\\hud\\tasks\\slot_completed.png"] = { w = 240, h = 100 },
  -- tick of a done task
  ["images\\hud\\tasks\\tick.png"] = { w = 32, h = 32 },
  -- task progress bar, cut from the left
  ["images\\hud\\tasks\\progress.png"] = { w = 84, h = 10 },
  -- task badge: score
  ["images\\hud\\tasks\\icon_score.png"] = { w = 40, h = 40 },
  -- task badge: gold
  ["images\\hud\\tasks\\icon_gold.png"] = { w = 40, h = 40 },
  -- task badge: coin
  ["images\\hud\\tasks\\icon_coin.png"] = { w = 40, h = 40 },
  -- task badge: phoenix
  ["images\\hud\\tasks\\icon_phoenix.png"] = { w = 40, h = 40 },
  -- task badge: tile
  ["images\\hud\\tasks\\icon_tile.png"] = { w = 40, h = 40 },
  -- task badge: gem
  ["images\\hud\\tasks\\icon_gem.png"] = { w = 40, h = 40 },
  -- task badge: chips of skin 0
  ["images\\hud\\tasks\\icon_chip_1.png"] = { w = 40, h = 40 },
  -- task badge: chips of skin 1
  ["images\\hud\\tasks\\icon_chip_2.png"] = { w = 40, h = 40 },
  -- task badge: chips of skin 2
  ["images\\hud\\tasks\\icon_chip_3.png"] = { w = 40, h = 40 },
  -- task badge: chips of skin 3
  ["images\\hud\\tasks\\icon_chip_4.png"] = { w = 40, h = 40 },
  -- task badge: chips of skin 4
  ["images\\hud\\tasks\\icon_chip_5.png"] = { w = 40, h = 40 },
  -- task badge: chips of skin 5
  ["images\\hud\\tasks\\icon_chip_6.png"] = { w = 40, h = 40 },
  -- task badge: chips of skin 6
  ["images\\hud\\tasks\\icon_chip_7.png"] = { w = 40, h = 40 },
  -- task badge: chips of skin 7
  ["images\\hud\\tasks\\icon_chip_8.png"] = { w = 40, h = 40 },
  -- task badge: zeus's power
  ["images\\hud\\tasks\\icon_hero_1.png"] = { w = 40, h = 40 },
  -- task badge: perseus's power
  ["images\\hud\\tasks\\icon_hero_2.png"] = { w = 40, h = 40 },
  -- task badge: apollo's power
  ["images\\hud\\tasks\\icon_hero_3.png"] = { w = 40, h = 40 },
  -- task badge: poseidon's power
  ["images\\hud\\tasks\\icon_hero_4.png"] = { w = 40, h = 40 },
  -- task badge: heracles's power
  ["images\\hud\\tasks\\icon_hero_5.png"] = { w = 40, h = 40 },
  -- task badge: boreas's power
  ["images\\hud\\tasks\\icon_hero_6.png"] = { w = 40, h = 40 },
  -- task badge: artemis's power
  ["images\\hud\\tasks\\icon_hero_7.png"] = { w = 40, h = 40 },
  -- task badge: athena's power
  ["images\\hud\\tasks\\icon_hero_8.png"] = { w = 40, h = 40 },
  -- task prize: score
  ["images\\hud\\tasks\\prize_score.png"] = { w = 26, h = 26 },
  -- task prize: gold
  ["images\\hud\\tasks\\prize_gold.png"] = { w = 26, h = 26 },
  -- task prize: phoenix
  ["images\\hud\\tasks\\prize_phoenix.png"] = { w = 26, h = 26 },
  -- task prize: time
  ["images\\hud\\tasks\\prize_time.png"] = { w = 26, h = 26 },
  -- task prize: coin
  ["images\\hud\\tasks\\prize_coin.png"] = { w = 26, h = 26 },
  -- task prize: man
  ["images\\hud\\tasks\\prize_man.png"] = { w = 26, h = 26 },
  -- level-start scroll
  ["images\\hud\\tasks\\scroll_normal.png"] = { w = 560, h = 400 },
  -- level-start scroll of a bonus level
  ["images\\hud\\tasks\\scroll_bonus.png"] = { w = 560, h = 400 },
  -- level-start scroll of a crash level
  ["images\\hud\\tasks\\scroll_crash.png"] = { w = 560, h = 400 },
  -- level-start logo
  ["images\\hud\\tasks\\logo_normal.png"] = { w = 240, h = 60 },
  -- level-start logo of a bonus level
  ["images\\hud\\tasks\\logo_bonus.png"] = { w = 240, h = 60 },
  -- level-start logo of a crash level
  ["images\\hud\\tasks\\logo_crash.png"] = { w = 240, h = 60 },
}
