# Fails when the .ts lacks a text the sources give to tr(), keeps one they no longer give, or
# has an entry without its English text. lupdate runs on a copy: the kept file is not touched.
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copy "${WORK_DIR}/vazavod_en.ts")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT_CMAKE}" "-DOUT_FILE=${WORK_DIR}/project.json"
                        -P "${GENERATE_PROJECT}"
                RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the lupdate project could not be made:\n${err}")
endif()
execute_process(COMMAND "${LUPDATE}" -locations none -source-language fr_FR -target-language en
                        -project "${WORK_DIR}/project.json" -ts "${copy}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}${err}")
endif()
file(READ "${copy}" ts)
# A semicolon would split the list of entries.
string(REPLACE ";" "<semicolon>" ts "${ts}")

set(faults "")
string(REGEX MATCHALL "<message[^>]*>[^<]*<source>[^<]*</source>([^<]|<[^/]|</[^m])*</message>" messages "${ts}")
foreach(message IN LISTS messages)
  string(REGEX MATCH "<source>([^<]*)</source>" _ "${message}")
  set(source "${CMAKE_MATCH_1}")
  if(message MATCHES "type=\"unfinished\"")
    string(APPEND faults "  not translated, or no longer in the sources: ${source}\n")
  elseif(message MATCHES "type=\"(obsolete|vanished)\"")
    string(APPEND faults "  no longer in the sources: ${source}\n")
  elseif(message MATCHES "<translation[^>]*/>" OR message MATCHES "<translation[^>]*></translation>")
    string(APPEND faults "  empty translation: ${source}\n")
  endif()
endforeach()
list(LENGTH messages count)
if(count EQUAL 0)
  string(APPEND faults "  no entry at all\n")
endif()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "translations/vazavod_en.ts is not complete (run the target update_translations, then translate):\n${faults}")
endif()
message(STATUS "${count} entries, all translated")
