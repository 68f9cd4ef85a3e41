# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder makes pelomar_<version>_<arch>.deb
# from what `cmake --install` puts in place, plus the documentation Debian asks for.

set(PELOMAR_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(PELOMAR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/pelomar)

# Debian's documentation: a machine-readable copyright file (the program's licence, as a
# stand-alone paragraph pointing to Debian's copy of the GPL, and the embedded font's, whose
# text Debian does not carry), the changelog and the manual page,
# the last two compressed as Debian wants them: gzip -9 without a time stamp.
file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright.head PELOMAR_COPYRIGHT)
file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright.gpl PELOMAR_GPL)
file(READ ${CMAKE_SOURCE_DIR}/resources/fonts/OFL.txt PELOMAR_OFL)
string(REGEX REPLACE "^.*(SIL OPEN FONT LICENSE Version 1\\.1)" "\\1" PELOMAR_OFL "${PELOMAR_OFL}")
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" PELOMAR_OFL "${PELOMAR_OFL}")
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" PELOMAR_OFL "${PELOMAR_OFL}")
string(STRIP "${PELOMAR_OFL}" PELOMAR_OFL)
string(REPLACE "\n" "\n " PELOMAR_OFL " ${PELOMAR_OFL}")
file(WRITE ${PELOMAR_PACKAGING_DIR}/copyright "${PELOMAR_COPYRIGHT}${PELOMAR_OFL}\n${PELOMAR_GPL}")

find_program(GZIP_EXECUTABLE gzip REQUIRED)
foreach(doc changelog pelomar.1)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/${doc} ${PELOMAR_PACKAGING_DIR}/${doc} @ONLY)
    add_custom_command(
        OUTPUT ${PELOMAR_PACKAGING_DIR}/${doc}.gz
        COMMAND ${GZIP_EXECUTABLE} -9nfk ${PELOMAR_PACKAGING_DIR}/${doc}
        DEPENDS ${PELOMAR_PACKAGING_DIR}/${doc}
        COMMENT "Compressing ${doc}")
    list(APPEND PELOMAR_COMPRESSED_DOCS ${PELOMAR_PACKAGING_DIR}/${doc}.gz)
endforeach()
add_custom_target(pelomar_docs ALL DEPENDS ${PELOMAR_COMPRESSED_DOCS})

install(FILES ${PELOMAR_PACKAGING_DIR}/copyright ${PELOMAR_PACKAGING_DIR}/changelog.gz
        DESTINATION ${PELOMAR_DOC_DIR})
install(FILES ${PELOMAR_PACKAGING_DIR}/pelomar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelomar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "pelomar developers <pelomar@users.noreply.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise solving letter equations step by step")
set(CPACK_PACKAGE_DESCRIPTION
    "A practice program for learners of elementary algebra. It draws a random
equation in letters as a formula, with fraction bars, brackets and the variable
to solve for in red, and asks the learner to pick the correct next step out of
up to four candidates.
.
Each wrong candidate commits one typical learner mistake, and each one can be
explained; a hint says what to do next. Scores are counted for four
difficulties: Easy, Medium, Hard and Expert.
.
The Progress page shows the share of steps right at the first try day by day,
how well each operation is mastered and the most frequent mistakes, and exports
the whole answer history as a CSV file for a teacher or a spreadsheet.
.
The interface is in English, German, French, Portuguese, Spanish and Italian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries come from dpkg-shlibdeps; the QML modules are loaded at run time,
# which it cannot see: Quick, Controls 2 (Material style) and its templates, Controls 1,
# and Window, which ApplicationWindow builds on; Qt Charts and the file dialog of the progress
# page. Qt SQL loads its SQLite and PostgreSQL (class server) drivers at run time as well, and the toolkit's own catalogues
# (its file dialog and command-line errors in the learner's language) are read at start.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-controls2, qml-module-qtquick-templates2, qml-module-qtquick-controls, qml-module-qtcharts, qml-module-qtquick-dialogs, qml-module-qt-labs-platform, libqt5sql5-sqlite, libqt5sql5-psql, qttranslations5-l10n")
include(CPack)
