mouse_sen = 6;
sound_volume = 50;
music_volume = 50;
is_cursor_system = true;
