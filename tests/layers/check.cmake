cmake_minimum_required(VERSION 3.25)
# Run by CTest: a library sees the folders of the layers it links and nothing above them.
# Each probe is a one-line file preprocessed with exactly the library's include paths.
# Arguments: LIBRARY, COMPILER, DIRS ("|"-separated include paths), ALLOWED and FORBIDDEN
# ("|"-separated headers), WORK (a scratch folder); or SOURCES alone: the source tree, whose
# includes must not climb out of their folder.
if(LIBRARY)
  string(REPLACE "|" ";" DIRS "${DIRS}")
  string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
  string(REPLACE "|" ";" FORBIDDEN "${FORBIDDEN}")
  set(flags)
  foreach(dir IN LISTS DIRS)
    list(APPEND flags "-I${dir}")
  endforeach()
  file(MAKE_DIRECTORY "${WORK}")
  foreach(header IN LISTS ALLOWED FORBIDDEN)
    file(WRITE "${WORK}/probe.cpp" "#include \"${header}\"\n")
    # -MG lists a header it cannot find instead of failing, so Qt's headers are not needed.
    execute_process(COMMAND "${COMPILER}" -std=c++20 -M -MG ${flags} "${WORK}/probe.cpp"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "The probe of ${header} did not run:\n${err}")
    endif()
    string(FIND "${out}" "/${header}" found)
    if(header IN_LIST ALLOWED AND found EQUAL -1)
      message(FATAL_ERROR "${LIBRARY} should see ${header}:\n${out}")
    elseif(header IN_LIST FORBIDDEN AND NOT found EQUAL -1)
      message(FATAL_ERROR "${LIBRARY} sees ${header}, a header of a layer it must not reach")
    endif()
  endforeach()
endif()

# A relative include would walk around the include roots.
if(NOT SOURCES)
  return()
endif()
file(GLOB_RECURSE files "${SOURCES}/*.h" "${SOURCES}/*.cpp")
foreach(file IN LISTS files)
  file(STRINGS "${file}" climbing REGEX "^#include \"\\.\\./")
  if(climbing)
    message(FATAL_ERROR "${file} includes through a parent folder: ${climbing}")
  endif()
endforeach()
