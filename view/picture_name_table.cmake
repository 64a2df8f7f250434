# Gives a target the table of the pictures' names, made from the SVG files' titles when
# building: picture_names.cpp includes "picture_name_table.inc".
function(raz_add_picture_name_table target svg_dir)
  file(GLOB svgs CONFIGURE_DEPENDS "${svg_dir}/*.svg")
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/picture_names")
  set(table "${dir}/picture_name_table.inc")
  set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/picture_name_table_script.cmake")
  add_custom_command(OUTPUT "${table}"
    COMMAND "${CMAKE_COMMAND}" "-DSVG_DIR=${svg_dir}" "-DOUTPUT=${table}" -P "${script}"
    DEPENDS ${svgs} "${script}"
    COMMENT "The pictures' names from their SVG titles"
    VERBATIM)
  target_sources(${target} PRIVATE "${table}")
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()
