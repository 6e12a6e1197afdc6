# The Debian package: gammastreu_<version>_<arch>.deb from `cmake --build build --target
# package` (or cpack in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gammastreu)
set(CPACK_PACKAGE_VENDOR "The Gammastreu developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${GAMMASTREU_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GAMMASTREU_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GAMMASTREU_HOMEPAGE}")
# The libraries come from the binary; the fonts are those the window's controls draw their
# texts with (the views' fonts are compiled in).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compton-Streuung simulieren / Compton scattering simulation")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Gammastreu ist eine Simulation der Compton-Streuung für den Physikunterricht:
Gammaphotonen einer gewählten Energie streuen an den Elektronen eines
Streukörpers, ein Spektrometer auf einem schwenkbaren Arm misst die gestreute
Strahlung. Drei Schieberegler stellen Streuwinkel, Energie (55 bis 800 keV) und
den Zoom des Impulsdiagramms ein; das Programm zeigt Wellenlängen, Impulse und
den Winkel des Rückstoßelektrons, den Versuchsaufbau, das Impulsdiagramm und
ein Modellspektrum.

Gammastreu is a teaching simulation of Compton scattering: gamma photons of a
chosen energy scatter off the electrons of a scattering body, and a
spectrometer on a swinging arm records the scattered radiation. Three sliders
set the angle, the energy (55 to 800 keV) and the zoom of the momentum diagram;
the program shows wavelengths, momenta and the recoil electron's angle, the
setup, the momentum diagram and a model spectrum. Its texts are German.")

include(CPack)
