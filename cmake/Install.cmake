set(assets_home ${CMAKE_INSTALL_DATADIR}/burrowhen/assets)

install(TARGETS burrowhen)
foreach(name ${plain_assets})
    if(IS_DIRECTORY ${source}/${name})
        install(DIRECTORY ${source}/${name} DESTINATION ${assets_home})
    else()
        install(FILES ${source}/${name} DESTINATION ${assets_home})
    endif()
endforeach()
install(DIRECTORY ${built}/img ${built}/bundle DESTINATION ${assets_home})

install(FILES ${source}/burrowhen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${source}/svg/app_icon.svg RENAME burrowhen.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
