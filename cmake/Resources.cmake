# Turns res/ into the resources of JXVUI.dll, the language libraries and the image library.
find_program(PYTHON python3 REQUIRED)

set(JXVUI_RES ${PROJECT_SOURCE_DIR}/res)
set(JXVUI_GENERATED ${PROJECT_BINARY_DIR}/res)
jxvui_glob(JXVUI_RESOURCE_HEADERS ${JXVUI_RES}/*.h)

# jxvui_add_resources(NAME [FILE_NAME name.dll DESCRIPTION text] SCRIPTS file.rc... [DEPENDS file...])
# Compiles the scripts as one, with a version resource when FILE_NAME is given. Link NAME to embed them.
function(jxvui_add_resources name)
    cmake_parse_arguments(arg "" "FILE_NAME;DESCRIPTION" "SCRIPTS;DEPENDS" ${ARGN})
    if(arg_FILE_NAME)
        configure_file(${JXVUI_RES}/Version.rc.in ${JXVUI_GENERATED}/${name}.version.rc @ONLY)
        list(APPEND arg_SCRIPTS ${JXVUI_GENERATED}/${name}.version.rc)
    endif()

    set(text "#include <winresrc.h>\n")
    set(scripts)
    foreach(script ${arg_SCRIPTS})
        cmake_path(ABSOLUTE_PATH script)
        list(APPEND scripts ${script})
        string(APPEND text "#include \"${script}\"\n")
    endforeach()
    set(whole ${JXVUI_GENERATED}/${name}.rc)
    set(object ${JXVUI_GENERATED}/${name}.obj)
    file(CONFIGURE OUTPUT ${whole} CONTENT "${text}" @ONLY)

    add_custom_command(OUTPUT ${object}
        COMMAND ${CMAKE_RC_COMPILER} --codepage=65001 -I . -I ${JXVUI_RES} ${whole} ${object}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        DEPENDS ${whole} ${scripts} ${arg_DEPENDS} ${JXVUI_RESOURCE_HEADERS}
        COMMENT "Compiling resources ${name}" VERBATIM)
    add_custom_target(${name}_object DEPENDS ${object})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${object})
    add_dependencies(${name} ${name}_object)
endfunction()

# Converts each res/FOLDER/some_name.svg and writes res/FOLDER.rc, which enters it as PREFIX_SOME_NAME.
# The converted files are left in the variable FOLDER.
function(jxvui_convert_pictures folder prefix type extension)
    jxvui_glob(drawings ${JXVUI_RES}/${folder}/*.svg)
    set(text "#include \"ids/Images.h\"\n")
    if(NOT drawings)
        set(text "")
    endif()
    set(pictures)
    foreach(drawing ${drawings})
        cmake_path(GET drawing STEM stem)
        string(TOUPPER ${prefix}_${stem} id)
        set(picture ${JXVUI_GENERATED}/${folder}/${stem}.${extension})
        add_custom_command(OUTPUT ${picture}
            COMMAND ${PYTHON} -S ${PROJECT_SOURCE_DIR}/tools/convert_svg.py ${drawing} ${picture}
            DEPENDS ${drawing} ${PROJECT_SOURCE_DIR}/tools/convert_svg.py
            COMMENT "Drawing ${folder}/${stem}" VERBATIM)
        list(APPEND pictures ${picture})
        string(APPEND text "#ifndef ${id}\n#error ${id} is not in ids/Images.h\n#endif\n"
                           "${id} ${type} \"${picture}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${JXVUI_GENERATED}/${folder}.rc CONTENT "${text}" @ONLY)
    add_custom_target(${folder} DEPENDS ${pictures})
    set(${folder} ${pictures} PARENT_SCOPE)
endfunction()

jxvui_convert_pictures(images IDB BITMAP bmp)
jxvui_convert_pictures(icons IDI ICON ico)
jxvui_convert_pictures(cursors IDCUR CURSOR cur)

# jxvui_add_library_resources(NAME [file.rc...]): what JXVUI.dll carries, and any further scripts.
function(jxvui_add_library_resources name)
    jxvui_glob(templates ${JXVUI_RES}/templates/*.rc)
    jxvui_add_resources(${name} FILE_NAME JXVUI.dll DESCRIPTION "Lumidrop user interface"
        SCRIPTS ${JXVUI_RES}/JXVUI.rc ${JXVUI_GENERATED}/icons.rc ${JXVUI_GENERATED}/cursors.rc
                ${templates} ${ARGN}
        DEPENDS ${JXVUI_RES}/JXVUI.manifest ${icons} ${cursors})
    add_dependencies(${name}_object icons cursors)
endfunction()

# A library of resources only, without code or entry point.
function(jxvui_add_resource_library name suffix)
    jxvui_add_resources(${name}_resources FILE_NAME ${name}${suffix} ${ARGN})
    add_library(${name} MODULE ${JXVUI_EMPTY_SOURCE})
    set_target_properties(${name} PROPERTIES
        PREFIX "" SUFFIX ${suffix} LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    target_link_libraries(${name} PRIVATE ${name}_resources)
    target_link_options(${name} PRIVATE -nostdlib -s LINKER:--entry=0)
endfunction()

# LD_IMG.dll and one LD_XXX.DLL for each res/lang/XXX.rc; the target NAME builds them all.
function(jxvui_add_resource_libraries name)
    jxvui_add_resource_library(LD_IMG .dll DESCRIPTION "Lumidrop pictures"
        SCRIPTS ${JXVUI_GENERATED}/images.rc DEPENDS ${images})
    add_dependencies(LD_IMG_resources_object images)
    add_custom_target(${name})
    add_dependencies(${name} LD_IMG)

    jxvui_glob(languages ${JXVUI_RES}/lang/*.rc)
    foreach(script ${languages})
        cmake_path(GET script STEM code)
        jxvui_add_resource_library(LD_${code} .DLL DESCRIPTION "Lumidrop texts (${code})"
            SCRIPTS ${script} ${JXVUI_RES}/OwnLanguageNames.rc)
        add_dependencies(${name} LD_${code})
    endforeach()
endfunction()
