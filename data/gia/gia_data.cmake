# The GIA grade grid, the GIA grade database (each shipped as two stored parts that the
# program joins when the file is missing) and the GIA and IIDGR grading databases, whose
# proportion rows come from the same grid model. Included by data/CMakeLists.txt.
set(GIA_DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/gia)
set(GIA_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/gia)
file(MAKE_DIRECTORY ${GIA_BUILD_DIR})

add_executable(gia_grid_gen ${GIA_DATA_DIR}/gia_grid_gen.cpp)

set(GIA_GRID_PARTS ${FACETRIX_DATA_DIR}/GIAGrid.dat.part1 ${FACETRIX_DATA_DIR}/GIAGrid.dat.part2)
set(GIA_IGA_SQL ${GIA_BUILD_DIR}/50_iga_rows.sql)
add_custom_command(OUTPUT ${GIA_GRID_PARTS} ${GIA_IGA_SQL}
  COMMAND gia_grid_gen grid ${GIA_DATA_DIR}/gia_grid_rules.txt ${GIA_GRID_PARTS} ${GIA_IGA_SQL}
  DEPENDS gia_grid_gen ${GIA_DATA_DIR}/gia_grid_rules.txt
  COMMENT "Generating the GIA grade grid")
list(APPEND FACETRIX_DATA_OUTPUTS ${GIA_GRID_PARTS})

foreach(dbname GIA2006.mdb IIDGR2016.mdb)
  file(GLOB sqlfiles CONFIGURE_DEPENDS ${GIA_DATA_DIR}/${dbname}/*.sql)
  list(SORT sqlfiles)
  add_custom_command(OUTPUT ${FACETRIX_DATA_DIR}/${dbname}
    COMMAND sql2db ${FACETRIX_DATA_DIR}/${dbname} ${sqlfiles} ${GIA_IGA_SQL}
    DEPENDS sql2db ${sqlfiles} ${GIA_IGA_SQL}
    COMMENT "Building ${dbname}")
  list(APPEND FACETRIX_DATA_OUTPUTS ${FACETRIX_DATA_DIR}/${dbname})
endforeach()

file(GLOB gia_grade_sql CONFIGURE_DEPENDS ${GIA_DATA_DIR}/GIAGrade.mdb/*.sql)
list(SORT gia_grade_sql)
set(GIA_GRADE_PARTS ${FACETRIX_DATA_DIR}/GIAGrade.mdb.part1 ${FACETRIX_DATA_DIR}/GIAGrade.mdb.part2)
add_custom_command(OUTPUT ${GIA_GRADE_PARTS}
  COMMAND sql2db ${GIA_BUILD_DIR}/GIAGrade.mdb ${gia_grade_sql}
  COMMAND gia_grid_gen split ${GIA_BUILD_DIR}/GIAGrade.mdb ${GIA_GRADE_PARTS}
  DEPENDS sql2db gia_grid_gen ${gia_grade_sql}
  COMMENT "Building the GIA grade database parts")
list(APPEND FACETRIX_DATA_OUTPUTS ${GIA_GRADE_PARTS})
