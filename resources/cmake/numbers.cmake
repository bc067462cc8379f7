# The number speller: its key click (made by tools/make-click.py) and its background
# picture (an SVG, drawn at 382 x 259).
list(APPEND TARVELO_EXTRA_RESOURCES
  WAVE TYPEW ${CMAKE_CURRENT_SOURCE_DIR}/sound/typew.wav
  PICTURE SAYAC ${CMAKE_CURRENT_SOURCE_DIR}/pictures/sayac.svg)
