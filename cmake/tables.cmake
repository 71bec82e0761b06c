# Generates the ContentTables classes from assets/sheets into generated/tables, and compiles them into the game.
block()
    file(GLOB sheets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sheets/*.csv)
    set(folder ${CMAKE_BINARY_DIR}/generated/tables)
    set(tool ${CMAKE_SOURCE_DIR}/tools/bake)

    set(generated ${folder}/tables.cpp)
    foreach(sheet ${sheets})
        get_filename_component(name ${sheet} NAME_WE)
        string(TOLOWER ${name} name)
        list(APPEND generated ${folder}/table_${name}.h)
    endforeach()

    add_custom_command(OUTPUT ${generated}
        COMMAND Python3::Interpreter -B ${tool}/table_classes.py ${folder} ${sheets}
        DEPENDS ${sheets} ${tool}/table_classes.py ${tool}/sheets.py
        COMMENT "Generating the content tables" VERBATIM)
    add_custom_target(tables DEPENDS ${generated})
    target_sources(game PRIVATE ${folder}/tables.cpp)
    add_dependencies(game tables)
endblock()
