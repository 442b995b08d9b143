# SPDX-License-Identifier: GPL-3.0-or-later
# Installation (GNUInstallDirs) and the Debian package (CPack).
install(TARGETS Arab arabtool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES data/alphabet.ini data/ArabFont.ini data/dictionary.txt data/conjugation.ini data/ReadMe.txt
              data/LICENSE-data.txt ${CMAKE_BINARY_DIR}/install/Arab.ini.template
        DESTINATION ${ARAB_INSTALL_DATADIR})
install(DIRECTORY data/fonts data/help DESTINATION ${ARAB_INSTALL_DATADIR})
install(DIRECTORY data/sounds DESTINATION ${ARAB_INSTALL_DATADIR} PATTERN README.md EXCLUDE)

set(ARAB_APP_ID ba.orvan.Arab)
# The help action names the help by the prefix given at install time (cmake --install --prefix).
install(CODE "
  set(ARAB_INSTALLED_HELP \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/arab/help/Arab-help.html\")
  configure_file(\"${CMAKE_SOURCE_DIR}/data/desktop/${ARAB_APP_ID}.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/install/${ARAB_APP_ID}.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/install/${ARAB_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/${ARAB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/desktop/${ARAB_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/desktop/${ARAB_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${ARAB_APP_ID}.png)
install(FILES data/desktop/arabtool.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES LICENSE data/desktop/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/arab)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arab)
set(CPACK_PACKAGE_VENDOR "Arab developers")
set(CPACK_PACKAGE_CONTACT "Arab developers <arab@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arabic-Bosnian dictionary for learners of Arabic")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Arabic-Bosnian dictionary for learners of Arabic\nRoots hold words with a Bosnian translation and a word type, and words hold\nexample sentences. Find a root by typing Arabic on an ordinary keyboard, search\nby Arabic letters or by translation, see the conjugation of verb forms I to X,\nread grammar tables and look up which key types which letter.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
