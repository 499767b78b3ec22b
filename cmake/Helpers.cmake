# A game library made of every source below DIR. Libraries are shared so that the component
# registrations in their static initialisers always run, whoever links them.
function(boat_library NAME DIR)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${NAME} SHARED ${srcs})
  target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# Every game library, so that executables load all registrations.
set(BOAT_ALL_LIBS engine core gameplay worlds frontend)
