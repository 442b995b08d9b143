# SPDX-License-Identifier: GPL-3.0-or-later
# Writes app/Arab.ini from its template with absolute paths to the data. The three values that the
# program writes back on leaving (theme, sound switch, entry count) are kept from an existing file.
# ARAB_SOUNDS_PREFIX leads from the executable's folder to the sound themes' folder (empty: beside it).
if(NOT DEFINED ARAB_SOUNDS_PREFIX)
  set(ARAB_SOUNDS_PREFIX "")
endif()
set(CurrentThemeIndex 0)
set(SoundOn 1)
set(LastEntryCount 0)
if(EXISTS "${OUTPUT}")
  file(STRINGS "${OUTPUT}" existing)
  foreach(line IN LISTS existing)
    foreach(key CurrentThemeIndex SoundOn LastEntryCount)
      if(line MATCHES "^${key}=(-?[0-9]+)$")
        set(${key} "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endforeach()
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY NEWLINE_STYLE UNIX)
