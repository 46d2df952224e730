CONFIG = {
screen_width = 1024;
screen_heigth = 768;
screen_bpp = 32;
fullscreen = 0;
custom_cursor = 1;
sound_volume = 70;
music_volume = 45;
};
