# The backups folder of the build tree, beside the executables, is a portable copy's own: the
# player's (./scripts/run) and no test's. MODE record lists FOLDER into LIST before the tests;
# MODE check fails when FOLDER no longer holds just that after them.
file(GLOB entries RELATIVE "${FOLDER}" "${FOLDER}/*" "${FOLDER}/.*")
list(REMOVE_DUPLICATES entries)
list(SORT entries)
if(MODE STREQUAL "record")
  file(WRITE "${LIST}" "${entries}")
else()
  file(READ "${LIST}" before)
  if(NOT "${entries}" STREQUAL "${before}")
    message(FATAL_ERROR "The tests changed ${FOLDER}:\n before: ${before}\n after: ${entries}")
  endif()
endif()
