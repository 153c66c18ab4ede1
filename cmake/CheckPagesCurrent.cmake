# cmake -DGENERATOR=.. -DSOURCE=.. -DCOMMITTED=.. -DSCRATCH=.. [-DOPTIONS=..] -P CheckPagesCurrent.cmake
# Makes the pages of one language afresh into a scratch folder and compares them byte for byte
# with the committed ones; fails naming every page that differs, is missing or is left over.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${GENERATOR} ${OPTIONS} ${SOURCE} ${SCRATCH}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The generator refused ${SOURCE}:\n${errors}")
endif()

set(stale "")
file(GLOB made RELATIVE ${SCRATCH} ${SCRATCH}/*.html ${SCRATCH}/*.css)
foreach(name ${made})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name}
        ${COMMITTED}/${name} RESULT_VARIABLE different OUTPUT_QUIET ERROR_QUIET)
    if(NOT different EQUAL 0)
        list(APPEND stale "${COMMITTED}/${name}")
    endif()
endforeach()
file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*.html ${COMMITTED}/*.css)
foreach(name ${committed})
    if(NOT name IN_LIST made)
        list(APPEND stale "${COMMITTED}/${name} (not made from the source)")
    endif()
endforeach()
if(stale)
    list(JOIN stale "\n  " listed)
    message(FATAL_ERROR "Pages not current with ${SOURCE}; run vantrel-pages ${SOURCE} "
        "${COMMITTED}\n  ${listed}")
endif()
