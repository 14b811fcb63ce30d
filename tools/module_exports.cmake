# Writes the dynamic list of the symbols the executable exports for its modules: those a
# module leaves undefined, and those it shares (weak and unique definitions, such as
# inline functions' static objects, which must be one object in the process).
#   cmake -DNM=nm -DMODULES=facetrix-windows.so,facetrix-workbooks.so -DOUT=module_exports.list
#         -P tools/module_exports.cmake
string(REPLACE "," ";" modules "${MODULES}")
set(names)
foreach(module ${modules})
  execute_process(COMMAND ${NM} -D --format=posix ${module} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not list ${module}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line ${lines})
    if(line MATCHES "^([^ @]+)(@[^ ]*)? ([UwWVvu])( |$)")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(text "{\n")
foreach(name ${names})
  string(APPEND text "  ${name};\n")
endforeach()
string(APPEND text "};\n")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
