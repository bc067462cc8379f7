# The clipboard popup's background picture (an SVG, drawn at 160 x 101).
list(APPEND TARVELO_EXTRA_RESOURCES PICTURE POPUP ${CMAKE_CURRENT_SOURCE_DIR}/pictures/popup.svg)
