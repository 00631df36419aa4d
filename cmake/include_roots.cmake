# Every library sees the headers of the libraries it links and no others: each gets an include root of its own in
# the build tree that holds links to the headers of its one folder. An include against the direction of the
# layers (a platform header including a widget's, the core including anything of ui/) then fails to compile.
#   tensora_include_root(target folder)   folder relative to the source root, e.g. ui/widgets
function(tensora_include_root target folder)
    set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header IN LISTS headers)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
