# The GIA grade grid, the GIA grade database and the GIA and IIDGR grading databases,
# whose proportion rows come from the same grid model. The program folder gets the grid
# and the grade database whole (the program can also join them from two stored parts).
# Included by data/CMakeLists.txt.
set(GIA_DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/gia)
set(GIA_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/gia)
file(MAKE_DIRECTORY ${GIA_BUILD_DIR})

add_executable(gia_grid_gen ${GIA_DATA_DIR}/gia_grid_gen.cpp)

# Stored parts left by earlier builds would be joined over the whole files.
set(GIA_OLD_PARTS)
foreach(dir ${FACETRIX_DATA_DIR} ${FACETRIX_HOME})
  foreach(name GIAGrid.dat GIAGrade.mdb)
    list(APPEND GIA_OLD_PARTS ${dir}/${name}.part1 ${dir}/${name}.part2)
  endforeach()
endforeach()

set(GIA_GRID ${FACETRIX_DATA_DIR}/GIAGrid.dat)
set(GIA_IGA_SQL ${GIA_BUILD_DIR}/50_iga_rows.sql)
add_custom_command(OUTPUT ${GIA_GRID} ${GIA_IGA_SQL}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${GIA_OLD_PARTS}
  COMMAND gia_grid_gen grid ${GIA_DATA_DIR}/gia_grid_rules.txt ${GIA_GRID} ${GIA_IGA_SQL}
  DEPENDS gia_grid_gen ${GIA_DATA_DIR}/gia_grid_rules.txt
  COMMENT "Generating the GIA grade grid")
list(APPEND FACETRIX_DATA_OUTPUTS ${GIA_GRID})

foreach(dbname GIA2006.mdb IIDGR2016.mdb)
  file(GLOB sqlfiles CONFIGURE_DEPENDS ${GIA_DATA_DIR}/${dbname}/*.sql)
  list(SORT sqlfiles)
  add_custom_command(OUTPUT ${FACETRIX_DATA_DIR}/${dbname}
    COMMAND sql2db ${FACETRIX_DATA_DIR}/${dbname} ${sqlfiles} ${GIA_IGA_SQL}
    DEPENDS sql2db ${sqlfiles} ${GIA_IGA_SQL}
    COMMENT "Building ${dbname}")
  list(APPEND FACETRIX_DATA_OUTPUTS ${FACETRIX_DATA_DIR}/${dbname})
  list(APPEND FACETRIX_DATABASES ${FACETRIX_DATA_DIR}/${dbname})
endforeach()

file(GLOB gia_grade_sql CONFIGURE_DEPENDS ${GIA_DATA_DIR}/GIAGrade.mdb/*.sql)
list(SORT gia_grade_sql)
set(GIA_GRADE_DB ${FACETRIX_DATA_DIR}/GIAGrade.mdb)
add_custom_command(OUTPUT ${GIA_GRADE_DB}
  COMMAND sql2db ${GIA_GRADE_DB} ${gia_grade_sql}
  DEPENDS sql2db ${gia_grade_sql}
  COMMENT "Building the GIA grade database")
list(APPEND FACETRIX_DATA_OUTPUTS ${GIA_GRADE_DB})
