# The main window's pictures: tool-button and menu images, the banner, the program icon and
# the entry's speak buttons and star (SVG).
set(pictures ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
list(APPEND TARVELO_EXTRA_RESOURCES
  PICTURE TOOLPREV ${pictures}/tool_prev.svg
  PICTURE TOOLNEXT ${pictures}/tool_next.svg
  PICTURE TOOLINFONONE ${pictures}/tool_info_none.svg
  PICTURE TOOLINFO ${pictures}/tool_info_closed.svg
  PICTURE TOOLINFOOPEN ${pictures}/tool_info_open.svg
  PICTURE TOOLTRANSLIT ${pictures}/tool_translit.svg
  PICTURE TOOLCOUNTER ${pictures}/tool_counter.svg
  PICTURE TOOLVERBS ${pictures}/tool_verbs.svg
  PICTURE TOOLKBWIN ${pictures}/tool_kb_windows.svg
  PICTURE TOOLKBTR ${pictures}/tool_kb_turkish.svg
  PICTURE TOOLKBBDS ${pictures}/tool_kb_bds.svg
  PICTURE TOOLKBPHON ${pictures}/tool_kb_phonetic.svg
  PICTURE TOOLHELP ${pictures}/tool_help.svg
  PICTURE MENUEXIT ${pictures}/menu_exit.svg
  PICTURE MENULANGUAGE ${pictures}/menu_language.svg
  PICTURE MENUHELP ${pictures}/menu_help.svg
  PICTURE BANNER ${pictures}/banner.svg
  PICTURE APPICON ${pictures}/app_icon.svg
  PICTURE SPEAKER ${pictures}/speaker.svg
  PICTURE STAR ${pictures}/star.svg
  PICTURE STARFILLED ${pictures}/star_filled.svg
)
