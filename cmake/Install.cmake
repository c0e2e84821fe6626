# What `cmake --install` puts where: the game, its content, the desktop entry, icons,
# AppStream metainfo and the manual page. Works for any prefix and with DESTDIR.
include(GNUInstallDirs)

set(LUMORA_VERSION 0.1.0)
set(LUMORA_RELEASE_DATE 2026-12-24)
set(LUMORA_RELEASE_DATE_RFC2822 "Thu, 24 Dec 2026 12:00:00 +0000")
set(LUMORA_HOMEPAGE "https://lumoragames.com" CACHE STRING "The game's web page, named in the metainfo")

# The game looks for its content next to its binary first (the build folder, a moved tree),
# then in the prefix it was configured for.
set(LUMORA_INSTALL_CONTENT_DIR ${CMAKE_INSTALL_FULL_DATADIR}/lumora)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/Resources.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS LUMORA_INSTALL_CONTENT_DIR="${LUMORA_INSTALL_CONTENT_DIR}")

# Installing and packaging are for the normal build; the sanitizer build only tests.
if(LUMORA_SANITIZE)
  return()
endif()

install(TARGETS lumora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Notes for the people who keep the content stay in the source tree.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumora
  PATTERN README.md EXCLUDE)
install(FILES ${LUMORA_FONT} DESTINATION ${CMAKE_INSTALL_DATADIR}/lumora RENAME Font.ttf)

set(LUMORA_PACKAGING ${CMAKE_BINARY_DIR}/packaging)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lumora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/com.lumoragames.lumora.metainfo.xml.in
  ${LUMORA_PACKAGING}/com.lumoragames.lumora.metainfo.xml @ONLY)
install(FILES ${LUMORA_PACKAGING}/com.lumoragames.lumora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual page, its options from the program's own table.
# The option table escapes what it echoes with the engine's PrintableText.
add_executable(lumora_manpage ${CMAKE_SOURCE_DIR}/tools/manpage/main.cpp ${CMAKE_SOURCE_DIR}/app/desktop/CommandLine.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/PrintableText.cpp ${CMAKE_SOURCE_DIR}/src/platform/Utf8.cpp
  ${CMAKE_SOURCE_DIR}/src/catalogue/PuzzleCode.cpp)
target_include_directories(lumora_manpage PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
configure_file(${CMAKE_SOURCE_DIR}/packaging/lumora.6.in ${LUMORA_PACKAGING}/lumora.6.in @ONLY)
add_custom_command(OUTPUT ${LUMORA_PACKAGING}/lumora.6
  COMMAND lumora_manpage ${LUMORA_PACKAGING}/lumora.6.in ${LUMORA_PACKAGING}/lumora.6
  DEPENDS lumora_manpage ${LUMORA_PACKAGING}/lumora.6.in
  COMMENT "Writing the manual page")
add_custom_target(lumora_manual ALL DEPENDS ${LUMORA_PACKAGING}/lumora.6)
install(FILES ${LUMORA_PACKAGING}/lumora.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icon: the intro's badge, painted at build time by the game's own painters.
add_executable(lumora_icon ${CMAKE_SOURCE_DIR}/tools/icon/main.cpp)
target_link_libraries(lumora_icon PRIVATE lumora_app lumora_sdl)
set(LUMORA_ICONS)
foreach(size 48 64 128 256 512)
  set(png ${LUMORA_PACKAGING}/icons/${size}x${size}/lumora.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMORA_PACKAGING}/icons/${size}x${size}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy $<TARGET_FILE:lumora_icon> ${size} ${png}
    DEPENDS lumora_icon
    COMMENT "Painting the ${size} px icon")
  list(APPEND LUMORA_ICONS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
set(svg ${LUMORA_PACKAGING}/icons/scalable/lumora.svg)
add_custom_command(OUTPUT ${svg}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMORA_PACKAGING}/icons/scalable
  COMMAND $<TARGET_FILE:lumora_icon> svg ${svg}
  DEPENDS lumora_icon
  COMMENT "Writing the scalable icon")
install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_custom_target(lumora_icons ALL DEPENDS ${LUMORA_ICONS} ${svg})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumora)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
