# Runs inside cpack between the staging install and building the .deb: what Debian asks of a
# package beyond a plain install. A game's binary lives in /usr/games, manual pages and the
# changelog are compressed, and the font is a link to the one of fonts-dejavu-core rather than a
# second copy.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(prefix ${CPACK_PACKAGING_INSTALL_PREFIX})
set(root ${CPACK_TEMPORARY_DIRECTORY}${prefix})
find_program(GZIP gzip REQUIRED)

function(gzip_in_place file)
  execute_process(COMMAND ${GZIP} -9nf ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endfunction()

file(GLOB_RECURSE pages ${root}/share/man/*.[0-9])
foreach(page ${pages})
  gzip_in_place(${page})
endforeach()

set(doc ${root}/share/doc/lumora)
file(COPY_FILE ${CPACK_LUMORA_CHANGELOG} ${doc}/changelog.Debian)
gzip_in_place(${doc}/changelog.Debian)

# The game finds its content from its binary, so /usr/games/../share/lumora works as well.
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/lumora ${root}/games/lumora)
file(GLOB left ${root}/bin/*)
if(left)
  message(FATAL_ERROR "Only the game goes to /usr/games; also in bin: ${left}")
endif()
file(REMOVE_RECURSE ${root}/bin)
file(READ ${root}/share/applications/lumora.desktop entry)
string(REPLACE "\nExec=lumora %u\n" "\nExec=${prefix}/games/lumora %u\n" entry "${entry}")
file(WRITE ${root}/share/applications/lumora.desktop "${entry}")

file(REMOVE ${root}/share/lumora/Font.ttf)
file(RELATIVE_PATH target ${prefix}/share/lumora ${CPACK_LUMORA_FONT})
file(CREATE_LINK ${target} ${root}/share/lumora/Font.ttf SYMBOLIC)
