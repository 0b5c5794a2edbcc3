# Files written in one builder's language and decimal mark read in another: a German builder's
# dimension file and cutting list, with decimal commas, read by a French builder whose machine
# writes decimal points. The words change with the language; the files and the kite do not.
# Run with -DHXR4C=<path of hxr4c> -DWORK=<scratch folder>.

function(run_hxr4c language expect_rc)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LANGUAGE=${language} LC_ALL=C.UTF-8
    ${HXR4C} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "LANGUAGE=${language} hxr4c ${ARGN}: exit ${rc}, expected ${expect_rc}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The language is the desktop's: the help and the messages speak it.
run_hxr4c(de 0 --help)
if(NOT out MATCHES "Aktionen:" OR NOT out MATCHES "--measured PATH.csv")
  message(FATAL_ERROR "hxr4c --help under LANGUAGE=de:\n${out}")
endif()
run_hxr4c(fr 1 --import ${WORK}/missing.HXR4C.txt)
if(NOT err MATCHES "message: Le fichier de cotes n'a pas pu être lu : .*missing.HXR4C.txt")
  message(FATAL_ERROR "a missing file under LANGUAGE=fr said: ${err}")
endif()

# A kite changed in German, with commas, exported; imported in French with points.
run_hxr4c(de 0 --decimal-mark , --type A=150,5 --bridles C=6,B=5 --click bridling_Option[1]
  --export ${WORK}/kite.HXR4C.txt --state ${WORK}/german.json)
file(READ ${WORK}/kite.HXR4C.txt german_file)
if(NOT german_file MATCHES "150,50")
  message(FATAL_ERROR "the German file holds no decimal comma:\n${german_file}")
endif()
run_hxr4c(fr 0 --decimal-mark . --import ${WORK}/kite.HXR4C.txt
  --export ${WORK}/again.HXR4C.txt)
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the German file imported in French said: ${err}")
endif()
# The same kite: the file written again differs only in its decimal mark.
file(READ ${WORK}/again.HXR4C.txt french_file)
string(REPLACE "," "." german_with_points "${german_file}")
if(NOT french_file STREQUAL german_with_points)
  message(FATAL_ERROR "the kite changed between German and French:\n${german_file}\n---\n${french_file}")
endif()

# The German cutting list, with ";" and commas, checked in French: every line as designed.
run_hxr4c(de 0 --decimal-mark , --type A=150,5 --cutting-list ${WORK}/list.csv)
# The records that caption the tables' columns: the lines', the groups' and each ladder's.
function(column_captions csv result)
  file(STRINGS ${csv} records)
  set(captions)
  foreach(record IN LISTS records)
    if(record MATCHES "^(line;kind;|cut \\(cm\\);quantity;|trim ladder;)")
      # One item of the list each, its separators made commas.
      string(REPLACE ";" "," record "${record}")
      list(APPEND captions "${record}")
    endif()
  endforeach()
  set(${result} "${captions}" PARENT_SCOPE)
endfunction()
column_captions(${WORK}/list.csv header)
list(LENGTH header tables)
if(NOT tables EQUAL 4)
  message(FATAL_ERROR "the German cutting list has ${tables} tables' captions: ${header}")
endif()
file(STRINGS ${WORK}/list.csv german_title LIMIT_COUNT 1)
run_hxr4c(fr 0 --decimal-mark . --type A=150.5 --measured ${WORK}/list.csv)
if(NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "the German cutting list read in French flagged:\n${out}${err}")
endif()
# Its column names are the same in every language, for a spreadsheet and for --measured.
run_hxr4c(es 0 --decimal-mark , --type A=150,5 --cutting-list ${WORK}/spanish.csv)
column_captions(${WORK}/spanish.csv spanish_header)
if(NOT spanish_header STREQUAL header)
  message(FATAL_ERROR "the columns changed with the language: ${header} / ${spanish_header}")
endif()
# The list's own words are the builder's: its title, for one.
file(STRINGS ${WORK}/spanish.csv spanish_title LIMIT_COUNT 1)
if(NOT german_title MATCHES "Zuschnittliste" OR NOT spanish_title MATCHES "lista de corte")
  message(FATAL_ERROR "the list's title is not in the language: ${german_title} / ${spanish_title}")
endif()
