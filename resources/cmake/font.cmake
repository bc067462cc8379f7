# The fonts the program carries (made by tools/make-font.py): the label font "Lumetra" and
# "Tarvelo Sans" Bold, the stand-in for bold Verdana.
list(APPEND TARVELO_EXTRA_RESOURCES
  FONT LMTR ${CMAKE_CURRENT_SOURCE_DIR}/font/lmtr.ttf
  FONT TVSB ${CMAKE_CURRENT_SOURCE_DIR}/font/tvsb.ttf)
