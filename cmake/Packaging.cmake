# The Debian package (`make package`, i.e. cpack -G DEB in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumetrix)
set(CPACK_PACKAGE_VENDOR "Lumetrix developers")
set(CPACK_PACKAGE_CONTACT "Lumetrix developers <lumetrix@lumetrix.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "style-sheet generator for scrollbars, buttons, text boxes and links")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://lumetrix.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
Lumetrix is a desktop tool for web authors who do not write CSS by hand.
In a tabbed window (Chinese user interface) the user sets colours, fonts,
borders and mouse pointers for page scrollbars, push buttons, text boxes and
the four link states; Lumetrix writes the matching CSS code, shows it in a
live preview, copies or saves it, and keeps colour schemes in .QVN files.
.
The lumetrix-css command writes the same texts without a window.")

# Linked libraries are found by dpkg-shlibdeps. Named here is what the program needs but
# does not link: the web engine's widgets (in case the program is not part of this build),
# the SVG plug-ins that draw the icons, and the fonts for the Chinese user interface.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(LUMETRIX_BUILD_UI)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6webenginewidgets6 (>= 6.4), fonts-noto-cjk")
endif()

include(CPack)
