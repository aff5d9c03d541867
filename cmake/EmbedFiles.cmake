# Puts files into a program as arrays of bytes, so that it needs no file at run time and an edit to one rebuilds it.
#
# kestrovan_embed_files(<target> HEADER <header> TYPE <type> FUNCTION <function> FILES <files>...)
# adds to <target> a source that defines `std::span<const TYPE> FUNCTION()`, declared in <header>, whose entries are
# {path from the source root, bytes} in the order given. TYPE is an aggregate of two std::string_view.
#
# Run with -P, the same file writes that source: the build runs it whenever one of the files changes.

if(CMAKE_SCRIPT_MODE_FILE)
    string(REPLACE "|" ";" FILES "${FILES}")
    set(arrays "")
    set(entries "")
    set(index 0)
    foreach(file IN LISTS FILES)
        file(READ ${SOURCE_ROOT}/${file} bytes HEX)
        # Each byte as an escape of its own, in a string literal of 32 bytes a line.
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${bytes}")
        string(REPEAT "\\\\x.." 32 line)
        string(REGEX REPLACE "(${line})" "\\1\"\n    \"" bytes "${bytes}")
        string(APPEND arrays "constexpr char k_File${index}[] =\n    \"${bytes}\";\n")
        string(APPEND entries "        {\"${file}\", {k_File${index}, sizeof k_File${index} - 1}},\n")
        math(EXPR index "${index} + 1")
    endforeach()
    file(WRITE ${OUTPUT}.new "// Made by the build from the files that it names; edit those.\n"
                             "#include \"${HEADER}\"\n\nnamespace {\n\n${arrays}\n} // namespace\n\n"
                             "std::span<const ${TYPE}> ${FUNCTION}() {\n"
                             "    static constexpr ${TYPE} k_files[] = {\n${entries}    };\n"
                             "    return k_files;\n}\n")
    file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
    file(REMOVE ${OUTPUT}.new)
    return()
endif()

set(KESTROVAN_EMBED_FILES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(kestrovan_embed_files target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;TYPE;FUNCTION" "FILES")
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
    set(paths "")
    set(names "")
    foreach(file IN LISTS arg_FILES)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
        list(APPEND paths ${PROJECT_SOURCE_DIR}/${name})
        list(APPEND names ${name})
    endforeach()
    # A list would reach the script as several arguments.
    string(REPLACE ";" "|" joined "${names}")
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR} -DOUTPUT=${output} -DHEADER=${arg_HEADER}
                -DTYPE=${arg_TYPE} -DFUNCTION=${arg_FUNCTION} -DFILES=${joined} -P ${KESTROVAN_EMBED_FILES_SCRIPT}
        DEPENDS ${paths} ${KESTROVAN_EMBED_FILES_SCRIPT}
        COMMENT "Embedding ${names}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
