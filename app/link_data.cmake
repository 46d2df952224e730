# Links every entry of the data folder into the game's folder.
file(GLOB entries RELATIVE ${DATA} ${DATA}/*)
foreach(entry ${entries})
  if(NOT EXISTS ${DEST}/${entry})
    file(CREATE_LINK ${DATA}/${entry} ${DEST}/${entry} SYMBOLIC)
  endif()
endforeach()
