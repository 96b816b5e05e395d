# The game reads `assets` beside its program: links to the source folders, so that an edit shows
# at the next start, and the files made here.
set(source ${PROJECT_SOURCE_DIR}/assets)
set(built ${PROJECT_BINARY_DIR}/assets)
set(plain_assets svg symbols lang sound font settings.json CREDITS.md)

file(MAKE_DIRECTORY ${built}/img ${built}/bundle)
foreach(name ${plain_assets})
    file(CREATE_LINK ${source}/${name} ${built}/${name} SYMBOLIC)
endforeach()

file(GLOB_RECURSE atlas_sources CONFIGURE_DEPENDS ${source}/svg/atlas/*)
set(made ${built}/img/res.png ${built}/img/res.xml)
add_custom_command(
    OUTPUT ${made}
    COMMAND burrowhen-atlas ${source}/svg/atlas/atlas.json ${built}/img
    DEPENDS burrowhen-atlas ${atlas_sources}
    COMMENT "Packing the atlas")

# Each folder of assets/bundles becomes one zip of symbol files.
file(GLOB bundles CONFIGURE_DEPENDS RELATIVE ${source}/bundles ${source}/bundles/*)
foreach(bundle ${bundles})
    set(folder ${source}/bundles/${bundle})
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*.json)
    add_custom_command(
        OUTPUT ${built}/bundle/${bundle}.zip
        COMMAND ${CMAKE_COMMAND} -E tar cf ${built}/bundle/${bundle}.zip --format=zip ${files}
        WORKING_DIRECTORY ${folder}
        DEPENDS ${files}
        COMMENT "Zipping the ${bundle} bundle")
    list(APPEND made ${built}/bundle/${bundle}.zip)
endforeach()

add_custom_target(assets ALL DEPENDS ${made})
