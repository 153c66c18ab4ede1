# cmake -DTABLE=settings/Uconstants.cpp -DROOT=<source folder> -P CheckWrittenNames.cmake
cmake_minimum_required(VERSION 3.25)
# The names written as text, checked over every C++ source and header under ROOT (the tests and
# build folders left out: a test may ask for a key the table lacks on purpose, and names its
# settings as a user would). Fails naming each place where
# - code writes a text key as text ("Text.Exit") instead of its tx:: name, whose spelling the
#   compiler checks; only the text table itself holds them. A comment may name a key of the
#   table, and is flagged for one the table lacks;
# - a setting is read or written by a name written as text instead of its setting:: name (a
#   misspelt one would read a value nobody writes);
# - a window shows a failure by its message(), the English text, instead of userText(), which
#   says it in the user's language. The runs that print to the terminal are left out.
include(${CMAKE_CURRENT_LIST_DIR}/TextKeyTable.cmake)
vantrel_text_table_keys(${TABLE} keys)
list(LENGTH keys count)
if(count EQUAL 0)
    message(FATAL_ERROR "No keys read from ${TABLE}")
endif()

file(GLOB tops LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
list(FILTER tops EXCLUDE REGEX "^(\\..*|build.*|tests)$")
set(sources "")
foreach(top ${tops})
    if(IS_DIRECTORY ${ROOT}/${top})
        file(GLOB_RECURSE found ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.h)
        list(APPEND sources ${found})
    elseif(top MATCHES "\\.(cpp|h)$")
        list(APPEND sources ${ROOT}/${top})
    endif()
endforeach()
list(SORT sources)

set(key_pattern "\"Text\\.[A-Za-z0-9_]+\"")
# A store call whose name is a literal: ReadIntSetting("x"), WriteStringSetting(QStringLiteral("x"), ...
set(store_call "(Read|Write)(Int|Bool|String|Secret)(Setting|Text)\\(")
set(literal_name "${store_call}[ \t]*((QStringLiteral|QLatin1String|QLatin1StringView|QString)\\([ \t]*)?u?\"")
# The sources of windows, and those of them that speak to the terminal only.
set(window_source "^(mainwin|widgets|platform/widgets)/|(^|/)ui/|^reports/HReport")
set(terminal_sources "mainwin/StartUp.cpp")
set(written_keys "")
set(written_settings "")
set(english_messages "")
get_filename_component(table_path ${TABLE} ABSOLUTE)
foreach(source ${sources})
    if(source STREQUAL table_path)
        continue()
    endif()
    file(RELATIVE_PATH shown ${ROOT} ${source})
    file(STRINGS ${source} lines REGEX "${key_pattern}")
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "${key_pattern}" written "${line}")
        foreach(key ${written})
            string(REPLACE "\"" "" key ${key})
            if(NOT key IN_LIST keys)
                list(APPEND written_keys "${shown}: ${key} (not a key of the table)")
            elseif(NOT line MATCHES "^[ \t]*//")
                list(APPEND written_keys "${shown}: ${key}")
            endif()
        endforeach()
    endforeach()
    file(STRINGS ${source} lines REGEX "${literal_name}")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        string(REPLACE ";" "\\;" line "${line}") # one item of the list, not one per statement
        list(APPEND written_settings "${shown}: ${line}")
    endforeach()
    if(shown MATCHES "${window_source}" AND NOT shown IN_LIST terminal_sources)
        file(STRINGS ${source} lines REGEX "\\.message\\(\\)")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            string(REPLACE ";" "\\;" line "${line}")
            list(APPEND english_messages "${shown}: ${line}")
        endforeach()
    endif()
endforeach()

set(problems "")
if(written_keys)
    list(JOIN written_keys "\n  " listed)
    string(APPEND problems "Text keys written as text instead of a tx:: name:\n  ${listed}\n")
endif()
if(written_settings)
    list(JOIN written_settings "\n  " listed)
    string(APPEND problems "Settings named by text instead of a setting:: name:\n  ${listed}\n")
endif()
if(english_messages)
    list(JOIN english_messages "\n  " listed)
    string(APPEND problems
           "Failures shown by message() instead of userText() in a window:\n  ${listed}\n")
endif()
if(problems)
    message(FATAL_ERROR "${problems}")
endif()
