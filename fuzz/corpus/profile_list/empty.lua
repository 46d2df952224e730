next_uin = 1;
active_num = -1;
is_live = { 0,0,0,0,0,0 };
name = { "","","","","","" };
slot = { 0,1,2,3,4,5 };