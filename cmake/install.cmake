# `cmake --install`: the programs in bin/, and what they read in share/ostra/, where they look when nothing lies beside
# them; their manual pages; the game's desktop entry, icon and software-centre description, and the server's unit for
# the user's own systemd. The entry and the unit
# name the programs by the prefix given to the install, so they are written when it runs.
install(TARGETS ostra ostra_server RUNTIME DESTINATION bin)
install(DIRECTORY assets local_server/content DESTINATION share/ostra PATTERN README.md EXCLUDE)
install(DIRECTORY ${OSTRA_ART}/ DESTINATION share/ostra/art PATTERN .manifest.json EXCLUDE)
foreach(size 256 128 64 32)
    install(FILES ${OSTRA_ART}/pictures/icon/ostra_${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ostra.png)
endforeach()

set(templates ${PROJECT_SOURCE_DIR}/cmake/install)
install(FILES ${templates}/ostra.6 ${templates}/ostra_server.6 DESTINATION share/man/man6)
install(FILES ${templates}/tavrin.ostra.Ostra.metainfo.xml DESTINATION share/metainfo)
string(CONFIGURE [[
    set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    set(OSTRA_BIN "${CMAKE_INSTALL_PREFIX}/bin")
    foreach(file applications/ostra.desktop systemd/user/ostra-server.service)
        get_filename_component(name ${file} NAME)
        message(STATUS "Installing: ${prefix}/share/${file}")
        configure_file(@templates@/${name}.in ${prefix}/share/${file} @ONLY)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${prefix}/share/${file})
    endforeach()
]] code @ONLY)
install(CODE "${code}")
