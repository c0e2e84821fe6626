# The browser build (Emscripten). scripts/web.sh configures it with LUMORA_WEB_DEPS set to the
# libraries scripts/web-deps.sh built. They are linked by path under the names the desktop
# build gets from pkg-config, so every target below links the same way on both: a plain -lSDL2
# would make emcc fetch its own port instead.
set(LUMORA_WEB_DEPS "" CACHE PATH "Folder of the browser libraries (scripts/web-deps.sh)")
if(NOT EXISTS "${LUMORA_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "The browser libraries are not built (LUMORA_WEB_DEPS=${LUMORA_WEB_DEPS}): run bash scripts/web.sh")
endif()

function(lumora_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LIBS" ${ARGN})
  set(includes)
  foreach(dir ${ARG_INCLUDE})
    list(APPEND includes "${LUMORA_WEB_DEPS}/include/${dir}")
  endforeach()
  set(libs)
  foreach(lib ${ARG_LIBS})
    if(TARGET ${lib})
      list(APPEND libs ${lib})
    else()
      list(APPEND libs "${LUMORA_WEB_DEPS}/lib/${lib}")
    endif()
  endforeach()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}" INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

lumora_web_library(lumora_web_zlib INCLUDE . LIBS libz.a)
lumora_web_library(PkgConfig::PNG INCLUDE . LIBS libpng.a lumora_web_zlib)
lumora_web_library(PkgConfig::PUGIXML INCLUDE . LIBS libpugixml.a)
lumora_web_library(SQLite::SQLite3 INCLUDE . LIBS libsqlite3.a)
lumora_web_library(PkgConfig::SDL2 INCLUDE SDL2 LIBS libSDL2.a)
lumora_web_library(PkgConfig::SDL2_TTF INCLUDE SDL2 freetype2 LIBS libSDL2_ttf.a libfreetype.a lumora_web_zlib PkgConfig::SDL2)
lumora_web_library(GTest::gtest INCLUDE . LIBS libgtest.a)
lumora_web_library(GTest::gtest_main INCLUDE . LIBS libgtest_main.a GTest::gtest)
lumora_web_library(GTest::gmock INCLUDE . LIBS libgmock.a GTest::gtest)
# One thread: the game never starts one in the browser (see SoundClips::SetMakeInBackground).
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# emcc's JavaScript optimiser needs acorn, which Debian keeps in /usr/share/nodejs: every link
# says so itself, so a plain cmake --build works too.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# libc++ 13 lacks two C++20 pieces the game uses: small stand-ins (see the files).
include_directories(BEFORE ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The game page: lumora.js, .wasm and .data (the content folder), beside our own lumora.html.
function(lumora_web_game target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME lumora SUFFIX .js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    # Opening audio needs these two exports and two library functions (SDL's Web Audio glue);
    # the functions' names start with $, so they come from a file the shell never reads.
    "-sEXPORTED_FUNCTIONS=_main,_htons,_ntohs,_lumora_probe,_lumora_safe_area"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/platform/web/library-functions.json"
    "-sEXPORTED_RUNTIME_METHODS=ccall"
    -lidbfs.js
    "--pre-js=${CMAKE_SOURCE_DIR}/src/platform/web/WebStorage.js"
    "--preload-file=${LUMORA_BUILD_CONTENT}@/content"
    # The word list for players' own puzzles is fetched the first time one is made or opened.
    "--exclude-file=${LUMORA_BUILD_CONTENT}/Words.txt")
  add_dependencies(${target} lumora_content)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/WebStorage.js
    ${CMAKE_SOURCE_DIR}/src/platform/web/library-functions.json)
  add_custom_target(${target}_page ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/app/web/lumora.html
      ${CMAKE_BINARY_DIR}/lumora.html
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/content/Words.txt
      ${CMAKE_BINARY_DIR}/Words.txt)
endfunction()

# Unit tests run under Node with the real file system and the environment ctest sets.
function(lumora_web_test target)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=node
    -sNODERAWFS=1
    -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1
    "--pre-js=${CMAKE_SOURCE_DIR}/src/platform/web/NodeEnvironment.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/NodeEnvironment.js)
endfunction()
