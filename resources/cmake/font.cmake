# The fonts the program carries (made by tools/make-font.py): the label font "Lumetra", and
# "Tarvelo Sans" and "Tarvelo Wide" Bold, the stand-ins for Arial and bold Verdana.
list(APPEND TARVELO_START_RESOURCES
  FONT LMTR ${CMAKE_CURRENT_SOURCE_DIR}/font/lmtr.ttf
  FONT TVSANS ${CMAKE_CURRENT_SOURCE_DIR}/font/tvsans.ttf
  FONT TVWIDEB ${CMAKE_CURRENT_SOURCE_DIR}/font/tvwideb.ttf)
