# CTest runs this before the tests and after them, with the folder in which the tests make their temporary files.
# Before, it empties the folder, which a run stopped midway may have left full. After, it removes the folder and
# fails, naming whatever the tests left there: a test takes its temporary files away with it.
if(STEP STREQUAL "before")
    file(REMOVE_RECURSE "${FOLDER}")
    file(MAKE_DIRECTORY "${FOLDER}")
    return()
endif()
file(GLOB left RELATIVE "${FOLDER}" "${FOLDER}/*")
file(REMOVE_RECURSE "${FOLDER}")
if(left)
    list(JOIN left ", " names)
    message(FATAL_ERROR "The tests left these temporary files behind: ${names}")
endif()
