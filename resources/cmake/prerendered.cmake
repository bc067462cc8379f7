# The pictures that a start shows, drawn at build time at the pixel sizes they are shown at
# (tools/picture_renderer) and carried as PNG resources named "NAME@WxH"
# (platform/qt/svg_pixmap.h). Any other size is still drawn from the SVG.
if(TARVELO_WITH_GUI)
  set(pictures ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
  set(png_dir ${CMAKE_CURRENT_BINARY_DIR}/prerendered)
  # name file fit sizes...
  set(prerendered
    "SPLASH splash stretch 450x311"
    "BANNER banner height 383x24"
    "APPICON app_icon stretch 16x16 32x32 64x64 128x128"
    # The speak buttons and the star of the entry, at the sizes their icons carry.
    "SPEAKER speaker stretch 16x16 20x20 32x32"
    "STAR star stretch 16x16 20x20 32x32"
    "STARFILLED star_filled stretch 16x16 20x20 32x32")
  # The images of the tool bar (20 pixels) and of the menus (16 pixels).
  foreach(icon TOOLPREV:tool_prev TOOLNEXT:tool_next TOOLINFONONE:tool_info_none TOOLINFO:tool_info_closed
          TOOLINFOOPEN:tool_info_open TOOLTRANSLIT:tool_translit TOOLCOUNTER:tool_counter TOOLVERBS:tool_verbs
          TOOLKBWIN:tool_kb_windows TOOLKBTR:tool_kb_turkish TOOLKBBDS:tool_kb_bds TOOLKBPHON:tool_kb_phonetic
          TOOLHELP:tool_help MENUEXIT:menu_exit MENULANGUAGE:menu_language MENUHELP:menu_help
          FLAGBG:flag-bg FLAGEN:flag-en FLAGDE:flag-de FLAGTR:flag-tr)
    string(REPLACE ":" " " icon ${icon})
    list(APPEND prerendered "${icon} stretch 16x16 20x20")
  endforeach()
  # The about box and the help tip's picture are shown only on demand: after the others.
  list(APPEND prerendered "ABOUT about stretch 450x311" "HELPICON help stretch 14x14")

  set(render_args)
  set(svgs)
  set(pngs)
  foreach(row ${prerendered})
    separate_arguments(row)
    list(POP_FRONT row name file fit)
    foreach(size ${row})
      set(png ${png_dir}/${name}@${size}.png)
      list(APPEND render_args ${pictures}/${file}.svg ${fit} ${size} ${png})
      list(APPEND pngs ${png})
      list(APPEND TARVELO_EXTRA_RESOURCES PNG ${name}@${size} ${png})
      list(APPEND svgs ${pictures}/${file}.svg)
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES svgs)
  add_custom_command(OUTPUT ${pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND render-pictures ${render_args}
    DEPENDS render-pictures ${svgs}
    COMMENT "Drawing the start-up pictures"
    VERBATIM)
  add_custom_target(tarvelo_prerendered DEPENDS ${pngs})
endif()
