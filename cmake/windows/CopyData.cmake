# cmake -Dfrom=<native stage> -Dto=<Windows stage> -P CopyData.cmake
#
# Every folder of a stage is data that suits both systems, apart from the player's.

file(MAKE_DIRECTORY "${to}")
file(GLOB names RELATIVE "${from}" "${from}/*")
list(REMOVE_ITEM names Reader)
foreach(name IN LISTS names)
    if(IS_DIRECTORY "${from}/${name}")
        file(REMOVE_RECURSE "${to}/${name}")
        file(COPY "${from}/${name}" DESTINATION "${to}")
    endif()
endforeach()
