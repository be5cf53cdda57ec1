# The Debian package (`make package`, i.e. cpack -G DEB in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumetrix)
set(CPACK_PACKAGE_VENDOR "Lumetrix developers")
set(CPACK_PACKAGE_CONTACT "Lumetrix developers <lumetrix@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "style-sheet generator for scrollbars, buttons, text boxes and links")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://lumetrix.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Lumetrix is a desktop tool for web authors who do not write CSS by hand.
In a tabbed window (Chinese user interface) the user sets colours, fonts,
borders and mouse pointers for page scrollbars, push buttons, text boxes and
the four link states; Lumetrix writes the matching CSS code, shows it in a
live preview, copies or saves it, and keeps colour schemes in .QVN files.
.
The lumetrix-css command writes the same texts without a window.")

# dpkg-shlibdeps names the packages of the libraries the programs link (Qt, the web
# engine). Named here is what the program needs but does not link: the SVG plug-ins that
# draw its icons, the fonts of its Chinese user interface and Qt's Chinese texts for the
# standard dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(LUMETRIX_BUILD_UI)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6svg6 (>= 6.4), fonts-noto-cjk, qt6-translations-l10n")
endif()

include(CPack)
