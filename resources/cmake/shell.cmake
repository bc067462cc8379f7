# Pictures of the splash, the about box, the help tip and the language flags (SVG).
foreach(picture SPLASH:splash ABOUT:about HELPICON:help FLAGBG:flag-bg FLAGEN:flag-en FLAGDE:flag-de FLAGTR:flag-tr)
  string(REPLACE ":" ";" pair ${picture})
  list(GET pair 0 name)
  list(GET pair 1 file)
  list(APPEND TARVELO_EXTRA_RESOURCES PICTURE ${name} ${CMAKE_CURRENT_SOURCE_DIR}/pictures/${file}.svg)
endforeach()
