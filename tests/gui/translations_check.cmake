# Every text the window marks for translation has a finished translation in each language, and no
# translation is left over from a text that is gone. lupdate reads the sources into copies of the
# .ts files: a new text arrives there unfinished, a removed one as vanished. lrelease then has to
# build each language with nothing unfinished.
# cmake -DINPUTS=translation_inputs.cmake -DLUPDATE=... -DLRELEASE=... -DWORK=dir -P this
include(${INPUTS})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(
  COMMAND ${LUPDATE} -silent -I ${INCLUDE_DIR} -locations none
    -tr-function-alias QT_TRANSLATE_NOOP+=HXR4C_TRANSLATABLE ${SOURCES} -ts ${copies}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
set(faults "")
foreach(copy ${copies})
  file(STRINGS ${copy} lines)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      string(APPEND faults "  ${copy}: ${CMAKE_MATCH_1}: ${source}\n")
    endif()
  endforeach()
  get_filename_component(base ${copy} NAME_WE)
  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/${base}.qm
    OUTPUT_VARIABLE report RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT report MATCHES " 0 unfinished\\)")
    string(APPEND faults "  ${copy}: lrelease says: ${report}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Texts without a finished translation, or translations of texts that are "
    "gone (run the target update_translations, then translate):\n${faults}")
endif()
