# The program's pictures, drawn from their SVG sources (pictures/) at build time by
# tools/picture_renderer at every pixel size the windows ask for, at device pixel ratio 1
# and 2, and carried as PNG resources "NAME@WxH" with the list of sizes carried for each
# picture in PNGSIZES/NAME (platform/qt/pictures.h). The program does not parse SVG: any
# other size is scaled from the nearest larger picture.
#
# Each row: NAME file fit sizes..., where fit is "stretch" (the picture fills the size) or
# "height" (scaled to the height, proportions kept, against the left edge).
if(TARVELO_WITH_GUI)
  set(pictures ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
  set(png_dir ${CMAKE_CURRENT_BINARY_DIR}/prerendered)
  set(tool_images TOOLPREV:tool_prev TOOLNEXT:tool_next TOOLINFONONE:tool_info_none TOOLINFO:tool_info_closed
      TOOLINFOOPEN:tool_info_open TOOLTRANSLIT:tool_translit TOOLCOUNTER:tool_counter TOOLVERBS:tool_verbs
      TOOLKBWIN:tool_kb_windows TOOLKBTR:tool_kb_turkish TOOLKBBDS:tool_kb_bds TOOLKBPHON:tool_kb_phonetic
      TOOLHELP:tool_help MENUEXIT:menu_exit MENULANGUAGE:menu_language MENUHELP:menu_help
      FLAGBG:flag-bg FLAGEN:flag-en FLAGDE:flag-de FLAGTR:flag-tr)

  # What a start shows: they go first among the resources.
  set(read_at_start
    "SPLASH splash stretch 450x311"
    "BANNER banner height 383x24"
    # The window icon's sizes (16 to 128).
    "APPICON app_icon stretch 16x16 32x32 64x64 128x128"
    # The speak buttons and the star of the entry, at the sizes their icons carry.
    "SPEAKER speaker stretch 16x16 20x20 32x32"
    "STAR star stretch 16x16 20x20 32x32"
    "STARFILLED star_filled stretch 16x16 20x20 32x32")
  # The images of the tool bar (20 pixels) and of the menus (16 pixels).
  foreach(icon ${tool_images})
    string(REPLACE ":" " " icon ${icon})
    list(APPEND read_at_start "${icon} stretch 16x16 20x20")
  endforeach()

  # Shown on demand or on a screen of pixel ratio 2: after what a start reads.
  set(read_on_demand
    "SPLASH splash stretch 900x622"
    "BANNER banner height 766x48"
    # A tray asks for 22 or 24 pixels.
    "APPICON app_icon stretch 22x22 24x24 44x44 48x48"
    "ABOUT about stretch 450x311 900x622"
    "HELPICON help stretch 14x14 28x28"
    "SAYAC sayac stretch 382x259 764x518"
    # The clipboard popup's background, stretched to the popup in nine parts.
    "POPUP popup stretch 160x101 320x202")
  foreach(icon ${tool_images})
    string(REPLACE ":" " " icon ${icon})
    list(APPEND read_on_demand "${icon} stretch 32x32 40x40")
  endforeach()
  # The flags of the language menu at the sizes of their icon (app/shell_pictures.h).
  foreach(flag FLAGBG:flag-bg FLAGEN:flag-en FLAGDE:flag-de FLAGTR:flag-tr)
    string(REPLACE ":" " " flag ${flag})
    list(APPEND read_on_demand "${flag} stretch 24x24")
  endforeach()

  set(render_args)
  set(svgs)
  set(pngs)
  set(names)
  set(start_pngs)
  foreach(when read_at_start read_on_demand)
    foreach(row ${${when}})
      separate_arguments(row)
      list(POP_FRONT row name file fit)
      list(APPEND names ${name})
      list(APPEND sizes_of_${name} ${row})
      foreach(size ${row})
        set(png ${png_dir}/${name}@${size}.png)
        list(APPEND render_args ${pictures}/${file}.svg ${fit} ${size} ${png})
        list(APPEND pngs ${png})
        if(when STREQUAL "read_at_start")
          list(APPEND start_pngs PNG ${name}@${size} ${png})
        else()
          list(APPEND TARVELO_ON_DEMAND_RESOURCES PNG ${name}@${size} ${png})
        endif()
        list(APPEND svgs ${pictures}/${file}.svg)
      endforeach()
    endforeach()
  endforeach()
  # The list of sizes of each picture is read before its first picture: the lists go just
  # before the pictures a start reads, so that reading them maps no page of the pictures
  # shown on demand.
  list(REMOVE_DUPLICATES names)
  foreach(name ${names})
    list(JOIN sizes_of_${name} " " sizes)
    file(CONFIGURE OUTPUT ${png_dir}/${name}.sizes CONTENT "${sizes}" @ONLY)
    list(APPEND TARVELO_START_RESOURCES PNGSIZES ${name} ${png_dir}/${name}.sizes)
  endforeach()
  list(APPEND TARVELO_START_RESOURCES ${start_pngs})
  list(REMOVE_DUPLICATES svgs)
  add_custom_command(OUTPUT ${pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND render-pictures ${render_args}
    DEPENDS render-pictures ${svgs}
    COMMENT "Drawing the program's pictures"
    VERBATIM)
  add_custom_target(tarvelo_prerendered DEPENDS ${pngs})
endif()
