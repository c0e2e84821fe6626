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

# The game's own layers above the engine are compiled for size: they build scenes and run the
# game's rules, while a frame's drawing, layout and animation stay in the engine, built for speed.
# About a tenth off the start-up download, at no measurable cost to a frame.
set(LUMORA_SMALL_LAYERS lumora_catalogue lumora_services lumora_level lumora_meta lumora_scenes lumora_autoplay
  lumora_app)

# emcc's JavaScript optimiser needs acorn, which Debian keeps in /usr/share/nodejs: every link
# says so itself, so a plain cmake --build works too.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# libc++ 13 lacks three C++20 pieces the game uses: small stand-ins (see the files).
include_directories(BEFORE ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Content the first frame does not need stays out of the start-up download (lumora.data): the
# page fetches these files after the first frame into the content folder (app/web/main.cpp's
# ContentArrived says when one lands), and the service worker keeps them for offline play.
# Words.txt is the word list players' own puzzles are made from.
set(LUMORA_WEB_LATER Meanings.txt MeaningsExceptions.txt Daily.xml Words.txt)

# The page's font: the game's own, cut down to the Latin letters, punctuation and symbols the
# game and its players write (the whole font is two thirds of the start-up download otherwise).
find_program(LUMORA_PYFTSUBSET pyftsubset)
if(NOT LUMORA_PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset (Debian's fonttools) is missing: bash scripts/setup.sh --web installs it")
endif()
function(lumora_web_font out)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/webfont
    COMMAND ${LUMORA_PYFTSUBSET} ${LUMORA_FONT} --output-file=${out} --layout-features=*
      "--unicodes=U+0020-024F,U+0300-036F,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-23FF,U+2460-24FF,U+2500-27BF,U+FFFD"
    DEPENDS ${LUMORA_FONT}
    COMMENT "Cutting the font down for the browser"
    VERBATIM)
  add_custom_target(lumora_web_font DEPENDS ${out})
endfunction()

# The game page: lumora.js, .wasm and .data (the content folder), beside our own lumora.html.
function(lumora_web_game target)
  set(LUMORA_WEB_FONT ${CMAKE_BINARY_DIR}/webfont/Font.ttf)
  lumora_web_font(${LUMORA_WEB_FONT})
  set(later_flags)
  set(later_copies)
  foreach(name ${LUMORA_WEB_LATER})
    list(APPEND later_flags "--exclude-file=${LUMORA_BUILD_CONTENT}/${name}")
    list(APPEND later_copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LUMORA_BUILD_CONTENT}/${name}
      ${CMAKE_BINARY_DIR}/later/${name})
  endforeach()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME lumora SUFFIX .js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    # Opening audio needs these two exports and two library functions (SDL's Web Audio glue);
    # the functions' names start with $, so they come from a file the shell never reads.
    "-sEXPORTED_FUNCTIONS=_main,_htons,_ntohs,_lumora_probe,_lumora_content_arrived,_lumora_content_missing,_lumora_safe_area"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/platform/web/library-functions.json"
    "-sEXPORTED_RUNTIME_METHODS=ccall,FS"
    -lidbfs.js
    "--pre-js=${CMAKE_SOURCE_DIR}/src/platform/web/WebStorage.js"
    "--pre-js=${CMAKE_SOURCE_DIR}/app/web/WebShareBridge.js"
    ${later_flags}
    "--exclude-file=${LUMORA_BUILD_CONTENT}/Font.ttf"
    "--preload-file=${LUMORA_BUILD_CONTENT}@/content"
    "--preload-file=${LUMORA_WEB_FONT}@/content/Font.ttf")
  add_dependencies(${target} lumora_content lumora_web_font)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${LUMORA_WEB_FONT})
  add_custom_target(${target}_later ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/later
    ${later_copies}
    DEPENDS lumora_content)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/WebStorage.js
    ${CMAKE_SOURCE_DIR}/app/web/WebShareBridge.js
    ${CMAKE_SOURCE_DIR}/src/platform/web/library-functions.json)
  add_custom_target(${target}_page ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/app/web/lumora.html
      ${CMAKE_BINARY_DIR}/lumora.html
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/app/web/lumora.webmanifest
      ${CMAKE_BINARY_DIR}/lumora.webmanifest)
  lumora_web_icons()
endfunction()

# The installed web app's icons, painted by the desktop build's icon tool (a program of this
# machine, not of the browser): scripts/web.sh passes it in.
set(LUMORA_ICON_TOOL "" CACHE FILEPATH "The desktop build's lumora_icon, which paints the web app's icons")
function(lumora_web_icons)
  if(NOT EXISTS "${LUMORA_ICON_TOOL}")
    message(FATAL_ERROR "LUMORA_ICON_TOOL=${LUMORA_ICON_TOOL} is not the desktop build's lumora_icon: run bash scripts/web.sh")
  endif()
  set(dir ${CMAKE_BINARY_DIR}/icons)
  set(icons)
  foreach(size 192 512)
    add_custom_command(OUTPUT ${dir}/lumora-${size}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy ${LUMORA_ICON_TOOL} ${size} ${dir}/lumora-${size}.png
      DEPENDS ${LUMORA_ICON_TOOL}
      COMMENT "Painting the web app's ${size} px icon")
    list(APPEND icons ${dir}/lumora-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${dir}/lumora-maskable-512.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy ${LUMORA_ICON_TOOL} maskable 512 ${dir}/lumora-maskable-512.png
    DEPENDS ${LUMORA_ICON_TOOL}
    COMMENT "Painting the web app's maskable icon")
  list(APPEND icons ${dir}/lumora-maskable-512.png)
  add_custom_target(lumora_web_icons ALL DEPENDS ${icons})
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
