# Puts the synthesized clips where the game loads them: short clips as they
# are (WAV: no decoding when an effect starts), music and long clips as Ogg
# Vorbis, which the mixer plays. Without an encoder everything stays WAV.
#   cmake -DWAV_DIR=... -DOUT_DIR=... -DOGGENC=... -DLONG_BYTES=... -P pack_sounds.cmake
file(MAKE_DIRECTORY "${OUT_DIR}")
file(GLOB clips "${WAV_DIR}/*.wav")
foreach(wav ${clips})
  get_filename_component(name "${wav}" NAME_WE)
  file(SIZE "${wav}" bytes)
  if(OGGENC AND (bytes GREATER LONG_BYTES OR name MATCHES "^music_"))
    # A fixed stream serial number: the same clip gives the same bytes on every build.
    execute_process(COMMAND "${OGGENC}" -Q -q 3 -s 1 -o "${OUT_DIR}/${name}.ogg" "${wav}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "oggenc failed on ${wav}")
    endif()
    file(REMOVE "${OUT_DIR}/${name}.wav")
  else()
    file(COPY_FILE "${wav}" "${OUT_DIR}/${name}.wav" ONLY_IF_DIFFERENT)
    file(REMOVE "${OUT_DIR}/${name}.ogg")
  endif()
endforeach()
