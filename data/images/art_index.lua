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
  -- city map: sea on the right, a river to it, lanes between ten ruined foundations
  ["images\\map\\map_city.png"] = { w = 1024, h = 768,
    ruin_spots = {
      { x = 112, y = 252, w = 96, h = 64 },
      { x = 372, y = 150, w = 104, h = 68 },
      { x = 526, y = 96, w = 88, h = 60 },
      { x = 640, y = 222, w = 96, h = 72 },
      { x = 488, y = 308, w = 112, h = 72 },
      { x = 222, y = 430, w = 96, h = 64 },
      { x = 112, y = 578, w = 100, h = 68 },
      { x = 344, y = 610, w = 92, h = 60 },
      { x = 540, y = 684, w = 104, h = 64 },
      { x = 648, y = 404, w = 88, h = 68 },
    },
  },
  -- glints on the map's sea, white; lay it over the map at (704, 0) and fade it to move the water
  ["images\\map\\map_water_overlay.png"] = { w = 320, h = 768 },
  -- level background: calm sky and sea
  ["images\\backgrounds\\bg_calm_sea.png"] = { w = 1024, h = 768 },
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
}
