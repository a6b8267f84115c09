# The include rules, for headers too: every #include "..." of each library's sources must
# name a file of its own folder or of one the README's rule table lets it use. The link
# check sees calls only, so a header-only helper included across a rule would pass it.
#
#   cmake -DROOT=<tree> -DRULES=<README.md> -P IncludeRules.cmake
#
# The table is the one after the line "| folder | may use | never |": each row's first
# column names its folders, its second the folders (ending in "/": the files directly in
# them) and files they may include, in backquotes; the rest of a cell is for people. A
# folder may include its own files. Every folder below henkan/, koyomi/, page/ and app/ that
# holds sources must have a row, but app/ itself: the windows may use all of them.
cmake_minimum_required(VERSION 3.25)

file(READ "${RULES}" readme)
string(FIND "${readme}" "| folder | may use | never |" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${RULES}: no rule table (| folder | may use | never |)")
endif()
string(SUBSTRING "${readme}" ${start} -1 table)
string(FIND "${table}" "\n\n" end)
string(SUBSTRING "${table}" 0 ${end} table)
if(table MATCHES ";")
  message(FATAL_ERROR "${RULES}: the rule table may hold no semicolon")
endif()
string(REPLACE "\n" ";" rows "${table}")

set(ruled "")
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^\\| `")
    continue()
  endif()
  string(REGEX MATCH "^\\|([^|]*)\\|([^|]*)\\|" cells "${row}")
  set(folderCell "${CMAKE_MATCH_1}")
  set(useCell "${CMAKE_MATCH_2}")
  string(REGEX MATCHALL "`[^`]+`" folders "${folderCell}")
  string(REGEX MATCHALL "`[^`]+`" uses "${useCell}")
  string(REPLACE "`" "" folders "${folders}")
  string(REPLACE "`" "" uses "${uses}")
  foreach(folder IN LISTS folders)
    set("may_${folder}" "${folder};${uses}")
    list(APPEND ruled "${folder}")
  endforeach()
endforeach()

# Every folder of the libraries that holds sources has its rule.
set(faults "")
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/henkan/*.cpp" "${ROOT}/henkan/*.h"
     "${ROOT}/koyomi/*.cpp" "${ROOT}/koyomi/*.h" "${ROOT}/page/*.cpp" "${ROOT}/page/*.h"
     "${ROOT}/app/*.cpp" "${ROOT}/app/*.h")
foreach(source IN LISTS sources)
  cmake_path(GET source PARENT_PATH folder)
  set(folder "${folder}/")
  if(NOT folder STREQUAL "app/" AND NOT folder IN_LIST ruled)
    list(APPEND faults "${folder}: no row in the rule table of ${RULES}")
    list(APPEND ruled "${folder}")  # said once
  endif()
endforeach()

# Each quoted include as the compiler finds it: beside the file, from the tree's top, or
# (the rooms of app/) from app/.
foreach(source IN LISTS sources)
  cmake_path(GET source PARENT_PATH folder)
  set(folder "${folder}/")
  if(folder STREQUAL "app/")
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" name "${line}")
    set(found "")
    foreach(candidate "${folder}${name}" "${name}" "app/${name}")
      cmake_path(NORMAL_PATH candidate)
      # A header the build configures from NAME.in is the tree's file all the same.
      if(EXISTS "${ROOT}/${candidate}" OR EXISTS "${ROOT}/${candidate}.in")
        set(found "${candidate}")
        break()
      endif()
    endforeach()
    if(found STREQUAL "")
      list(APPEND faults "${source}: \"${name}\" is no file of the tree")
      continue()
    endif()
    cmake_path(GET found PARENT_PATH foundFolder)
    set(foundFolder "${foundFolder}/")
    if(NOT foundFolder IN_LIST "may_${folder}" AND NOT found IN_LIST "may_${folder}")
      list(APPEND faults "${source}: includes ${found}, which ${folder} may not use")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources keep the include rules")
