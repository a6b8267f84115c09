# The Debian package, made by CPack from the install rules (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME makesorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_VENDOR "Make Sorvane developers")
set(SORVANE_MAINTAINER "Make Sorvane developers <noreply@makesorvane.invalid>"
    CACHE STRING "The package's maintainer (we have no public address yet)")
set(CPACK_PACKAGE_CONTACT ${SORVANE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write a one-month calendar as an HTML page")
# The paragraph below the summary; CPack indents its lines.
set(CPACK_PACKAGE_DESCRIPTION "Make Sorvane is a small desktop program for Japanese users. In one window
you pick a year and a month, the text for table cells that hold no day, the
border width, the alignment on the page and half-width or full-width cell
texts; it writes an HTML fragment in Shift_JIS (or UTF-8) with a heading and
a table of the weekday names and six week rows.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # makesorvane_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from the binary itself; the stand-in Japanese face it needs to look right.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
if(SORVANE_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SORVANE_HOMEPAGE})
endif()
# Files only, no folders of their own: /usr and its standard folders belong to the system.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
