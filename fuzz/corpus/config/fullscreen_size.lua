CONFIG = {
screen_width = 1024;
screen_heigth = 768;
screen_bpp = 16;
fullscreen = 1;
custom_cursor = 0;
sound_volume = 0;
music_volume = 100;
fullscreen_width = 1920;
fullscreen_height = 1080;
};
