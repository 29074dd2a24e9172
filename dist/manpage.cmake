# Writes a manual page from a program's own --help, so that the two never drift apart.
# help2man is not used: it knows the French headings ("Utilisation :") only through its own
# translations, which need the fr_FR locale generated on the building machine.
#   cmake -DPROGRAM=... -DNAME=vazavod -DSUMMARY=... -DEXTRA=file.roff -DVERSION=... -DDATE=... -DOUT=... -P manpage.cmake
foreach(v PROGRAM NAME SUMMARY EXTRA VERSION DATE OUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "manpage.cmake: ${v} is missing")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${PROGRAM}" --help
  OUTPUT_VARIABLE help RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help failed (${code})")
endif()

# Text shown as it is: backslashes and dashes escaped, a line never read as a request.
function(verbatim text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(FIND "${help}" "\n" end)
string(SUBSTRING "${help}" 0 ${end} usage)
math(EXPR end "${end} + 1")
string(SUBSTRING "${help}" ${end} -1 body)
string(REGEX REPLACE "^Utilisation : [^ ]+ ?" "" synopsis "${usage}")
verbatim("${synopsis}" synopsis)
verbatim("${body}" body)
verbatim("${SUMMARY}" summary)
string(TOUPPER "${NAME}" title)
file(READ "${EXTRA}" extra)

file(WRITE "${OUT}" ".\\\" Written at build time from ${NAME} --help.
.TH ${title} 1 \"${DATE}\" \"${NAME} ${VERSION}\" \"Commandes de l'utilisateur\"
.SH NOM
${NAME} \\- ${summary}
.SH SYNOPSIS
.B ${NAME}
${synopsis}
.SH DESCRIPTION
.nf
${body}.fi
${extra}")
