# Where the browser build finds its libraries: PLUMTUCK_WEB_DEPS, the prefix scripts/web.sh
# built them into (SDL2 and its add-ons, freetype, sqlite3; all static, all for wasm).
set(PLUMTUCK_WEB_DEPS "" CACHE PATH "Prefix holding the wasm builds of the game's libraries")
if(NOT IS_DIRECTORY "${PLUMTUCK_WEB_DEPS}")
  message(FATAL_ERROR "PLUMTUCK_WEB_DEPS (\"${PLUMTUCK_WEB_DEPS}\") is no folder: build with scripts/web.sh")
endif()
list(APPEND CMAKE_PREFIX_PATH "${PLUMTUCK_WEB_DEPS}")
# Not emscripten's own SDL2 package in its sysroot, which asks for its downloaded port.
set(SDL2_DIR "${PLUMTUCK_WEB_DEPS}/lib/cmake/SDL2" CACHE PATH "" FORCE)
list(APPEND CMAKE_FIND_ROOT_PATH "${PLUMTUCK_WEB_DEPS}")
set(SQLite3_INCLUDE_DIR "${PLUMTUCK_WEB_DEPS}/include" CACHE PATH "" FORCE)
set(SQLite3_LIBRARY "${PLUMTUCK_WEB_DEPS}/lib/libsqlite3.a" CACHE FILEPATH "" FORCE)
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
set(PLUMTUCK_STORE_TESTS OFF CACHE BOOL "" FORCE)
# SDL2_image decodes its PNGs with its bundled stb_image, yet its package file still asks
# for libpng whenever PNG is on: an empty stand-in answers it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
