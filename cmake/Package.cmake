# `cpack -G DEB` in the build folder: a Debian package of what cmake/Install.cmake installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VERSION ${LUMORA_VERSION})
set(CPACK_PACKAGE_VENDOR "Lumora Games")
set(LUMORA_MAINTAINER "Lumora Games <packages@lumoragames.com>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_CONTACT ${LUMORA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzles on a wheel of letters")
# cpack puts the summary first and indents every line; "." is Debian's empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each level of Lumora shows a few letters on a wheel and, above it, a grid
of hidden words. Swipe from letter to letter to spell a word; the words you
find fill the grid. Extra words fill a bonus jar that pays coins, coins buy
hints, and hundreds of levels are grouped into worlds and packs on a map.
.
Plays with the mouse, a touch screen or the keyboard.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUMORA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from the binary (dpkg-shlibdeps); the font is linked, not copied.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# What cmake/DebianStage.cmake needs (cpack passes on CPACK_ variables only).
set(CPACK_LUMORA_FONT ${LUMORA_FONT})
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.Debian.in ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
set(CPACK_LUMORA_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.Debian)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianStage.cmake)
include(CPack)
