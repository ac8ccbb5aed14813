# Writes the data of the window check afresh: the demo leagues into ZIEL, by the tool DEMOLIGA.
#
#     cmake -DZIEL=<directory> -DDEMOLIGA=<demoliga> -P FensterPruefungDaten.cmake
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND "${DEMOLIGA}" "${ZIEL}" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "demoliga could not write the demo leagues into ${ZIEL} (${ergebnis})")
endif()
