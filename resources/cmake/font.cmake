# The label font "Lumetra" (made by tools/make-font.py).
list(APPEND TARVELO_EXTRA_RESOURCES FONT LMTR ${CMAKE_CURRENT_SOURCE_DIR}/font/lmtr.ttf)
