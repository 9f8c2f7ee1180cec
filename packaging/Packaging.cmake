# The Debian packages `make package` builds with CPack from the "package" preset (installed under
# /usr): `quillmere`, the game with its data, and `quillmere-server`, the service. Their library
# dependencies come from dpkg-shlibdeps; the packaging files themselves live beside this one.
set(QUILLMERE_PACKAGE_MAINTAINER "Quillmere developers <packages@quillmere.example.org>"
    CACHE STRING "The Maintainer field of the Debian packages")
set(pkg ${CMAKE_CURRENT_LIST_DIR})
set(pkg_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${pkg_out})

# Files stamped with the version and the maintainer; man pages and changelog compressed as
# Debian wants them (gzip -9n: no name or time inside, the same bytes every build; gzip
# replaces what it compresses, so it works on copies).
find_program(GZIP gzip REQUIRED)
function(quillmere_package_file source out)
  set(PROJECT_VERSION ${PROJECT_VERSION})
  set(MAINTAINER ${QUILLMERE_PACKAGE_MAINTAINER})
  configure_file(${source} ${out} @ONLY)
endfunction()
foreach(page quillmere.6 quillmere-server.8)
  quillmere_package_file(${pkg}/man/${page} ${pkg_out}/${page})
endforeach()
quillmere_package_file(${pkg}/changelog ${pkg_out}/changelog)
quillmere_package_file(${pkg}/quillmere.metainfo.xml ${pkg_out}/net.quillmere.Quillmere.metainfo.xml)
foreach(name quillmere.6 quillmere-server.8 changelog)
  configure_file(${pkg_out}/${name} ${pkg_out}/gz/${name} COPYONLY)
  add_custom_command(OUTPUT ${pkg_out}/gz/${name}.gz
    COMMAND ${GZIP} -9nkf ${pkg_out}/gz/${name}
    DEPENDS ${pkg_out}/gz/${name} COMMENT "Compressing ${name}")
  list(APPEND pkg_gz ${pkg_out}/gz/${name}.gz)
endforeach()

# The icon at the usual sizes, drawn from its SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_sizes 16 24 32 48 64 128 256)
foreach(size ${icon_sizes})
  add_custom_command(OUTPUT ${pkg_out}/icons/${size}/quillmere.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${pkg}/quillmere-icon.svg -o ${pkg_out}/icons/${size}/quillmere.png
    DEPENDS ${pkg}/quillmere-icon.svg COMMENT "Drawing the ${size} px icon")
  list(APPEND pkg_icons ${pkg_out}/icons/${size}/quillmere.png)
endforeach()
add_custom_target(quillmere_package_files ALL DEPENDS ${pkg_gz} ${pkg_icons})

# quillmere: the game in /usr/games, its data in /usr/share/games/quillmere, where the game looks
# beside itself.
install(TARGETS quillmere RUNTIME DESTINATION games COMPONENT game)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION share/games/quillmere/content COMPONENT game)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/games/quillmere/assets COMPONENT game)
install(FILES ${pkg}/quillmere.desktop DESTINATION share/applications COMPONENT game)
install(FILES ${pkg_out}/net.quillmere.Quillmere.metainfo.xml DESTINATION share/metainfo COMPONENT game)
foreach(size ${icon_sizes})
  install(FILES ${pkg_out}/icons/${size}/quillmere.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT game)
endforeach()
install(FILES ${pkg}/quillmere-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quillmere.svg
  COMPONENT game)
install(FILES ${pkg_out}/gz/quillmere.6.gz DESTINATION share/man/man6 COMPONENT game)

# quillmere-server: the service in /usr/sbin, its unit, its configuration file in /etc/quillmere.
install(TARGETS quillmere-server RUNTIME DESTINATION sbin COMPONENT server)
install(FILES ${pkg}/quillmere-server.service DESTINATION /lib/systemd/system COMPONENT server)
install(FILES ${pkg}/quillmere-server.conf DESTINATION /etc/quillmere COMPONENT server)
install(FILES ${pkg_out}/gz/quillmere-server.8.gz DESTINATION share/man/man8 COMPONENT server)
file(WRITE ${pkg_out}/conffiles "/etc/quillmere/quillmere-server.conf\n")

foreach(component game server)
  set(name quillmere)
  if(component STREQUAL "server")
    set(name quillmere-server)
  endif()
  install(FILES ${pkg}/copyright DESTINATION share/doc/${name} COMPONENT ${component})
  install(FILES ${pkg_out}/gz/changelog.gz DESTINATION share/doc/${name} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUILLMERE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME quillmere)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# Text is drawn with the system's DejaVu fonts, which no library dependency brings.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-dejavu-core")
# (CPack starts each line after the first with the space Debian wants.)
set(CPACK_COMPONENT_GAME_DESCRIPTION "fishing game on four continents
Travel between fishing locations on four continents, cast a float or a lure,
strike, and play the fish against the strength of line, reel and rod. Sell the
catch, buy better tackle, level up, fill your album and take on daily and epic
tasks. In English and Russian; mouse, touch or keyboard.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME quillmere-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_COMPONENT_SERVER_DESCRIPTION "games service and chat relay for Quillmere
The service the Quillmere game talks to: sign-in with a device key, cloud
saved games with their last versions, leaderboards and the chat relay, stored
in one SQLite database. Runs as a systemd service under a user of its own.")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA ${pkg_out}/conffiles ${pkg}/postinst ${pkg}/prerm ${pkg}/postrm)

include(CPack)
