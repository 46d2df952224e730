next_uin = 9999;
active_num = 0;
is_live = { 1,1,1,0,0,1 };
name = { "c9438013","Zoë","x","","","y" };
slot = { 3,3,-1,0,0,7 };