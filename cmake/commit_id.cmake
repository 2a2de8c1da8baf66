# Writes OUT, a header naming the commit this tree was built from, for
# `plumtuck --version`. Run at every build; the file is rewritten only when the
# commit changes, so an unchanged tree rebuilds nothing.
#   cmake -DSOURCE_DIR=... -DOUT=... [-DCOMMIT=...] -P commit_id.cmake
# COMMIT (the cache variable PLUMTUCK_COMMIT) names it where there is no git
# history, as in a source tarball; without either it is "unknown".
if(NOT COMMIT)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" describe --always --dirty --abbrev=10 --exclude=*
                    OUTPUT_VARIABLE COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
      set(COMMIT "")
    endif()
  endif()
endif()
if(NOT COMMIT)
  set(COMMIT "unknown")
endif()
set(text "// Made by cmake/commit_id.cmake at build time.\n#define PLUMTUCK_COMMIT \"${COMMIT}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
