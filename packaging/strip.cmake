# Run by CPack on the staged files before it packs them: strips every program the way
# Debian's dh_strip does (symbols, .comment and .note go). The debug information is kept
# beside the package, as tessaly-geometry.debug, for reading crash reports.
find_program(STRIP_EXECUTABLE strip REQUIRED)
find_program(OBJCOPY_EXECUTABLE objcopy REQUIRED)
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    execute_process(COMMAND "${OBJCOPY_EXECUTABLE}" --only-keep-debug --compress-debug-sections
                            "${program}" "${CPACK_PACKAGE_DIRECTORY}/${name}.debug"
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${STRIP_EXECUTABLE}" --remove-section=.comment --remove-section=.note
                            "${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
