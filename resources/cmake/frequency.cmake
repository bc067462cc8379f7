# The word frequency lists that rank suggestions (see frequency/README.md for their credit).
list(APPEND TARVELO_LATE_RESOURCES
  FREQ TR ${CMAKE_CURRENT_SOURCE_DIR}/frequency/tr_50k.txt
  FREQ BG ${CMAKE_CURRENT_SOURCE_DIR}/frequency/bg_50k.txt)
