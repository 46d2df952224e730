-- A background of the small level set: only its outline colour.
border_color = { 255, 200, 180, 120 }
