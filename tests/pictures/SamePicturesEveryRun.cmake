# Draws every picture again and fails when any file differs by a byte from what the build drew: two
# builds of the same sources must compile in the same pictures. The build's run had a random hash
# seed (Qt's default); this one fixes it at 0.
#   cmake -DDRAW=<draw_pictures> -DBUILT=<the build's picture folder> -DOUT=<scratch folder>
#         -P SamePicturesEveryRun.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_HASH_SEED=0 QT_QPA_PLATFORM=offscreen ${DRAW} ${OUT}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "draw_pictures failed (${result}):\n${errors}")
endif()

file(GLOB_RECURSE built RELATIVE ${BUILT} ${BUILT}/*)
file(GLOB_RECURSE drawn RELATIVE ${OUT} ${OUT}/*)
if(NOT built STREQUAL drawn)
  message(FATAL_ERROR "the two runs wrote different files:\n${built}\n---\n${drawn}")
endif()
list(LENGTH drawn count)
if(count EQUAL 0)
  message(FATAL_ERROR "draw_pictures wrote nothing into ${OUT}")
endif()
set(differing "")
foreach(name IN LISTS drawn)
  file(SHA256 ${BUILT}/${name} a)
  file(SHA256 ${OUT}/${name} b)
  if(NOT a STREQUAL b)
    list(APPEND differing ${name})
  endif()
endforeach()
if(differing)
  list(LENGTH differing n)
  list(JOIN differing "\n" lines)
  message(FATAL_ERROR "${n} of ${count} pictures differ from the build's:\n${lines}")
endif()
file(REMOVE_RECURSE ${OUT})
