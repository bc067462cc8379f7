# The number speller's key click (made by tools/make-click.py). Its background picture is
# drawn ahead with the others (prerendered.cmake).
list(APPEND TARVELO_ON_DEMAND_RESOURCES WAVE TYPEW ${CMAKE_CURRENT_SOURCE_DIR}/sound/typew.wav)
