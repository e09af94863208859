# Run at install time (after the Data folder is copied): makes the font links of the
# installed Data folder, each relative to the font package's file.
#   GEOMETRY_FONT_LINKS  list of "name|absolute path of the font file"
#   GEOMETRY_FONT_DIR    the installed Data/Font folder, relative to the prefix
set(prefix_dir "${CMAKE_INSTALL_PREFIX}/${GEOMETRY_FONT_DIR}")
set(font_dir "$ENV{DESTDIR}${prefix_dir}")
file(MAKE_DIRECTORY "${font_dir}")
foreach(entry IN LISTS GEOMETRY_FONT_LINKS)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 target)
    file(RELATIVE_PATH relative "${prefix_dir}" "${target}")
    message(STATUS "Linking: ${font_dir}/${name} -> ${relative}")
    file(REMOVE "${font_dir}/${name}")
    file(CREATE_LINK "${relative}" "${font_dir}/${name}" SYMBOLIC)
endforeach()
