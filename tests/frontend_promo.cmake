# The promotion tests run against local HTTP servers (cpp-httplib on 127.0.0.1) and encode their
# own test pictures.
foreach(t test_frontend_promo test_e2e)
  if(TARGET ${t})
    if(NOT TARGET PkgConfig::HTTPLIB)
      pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
    endif()
    target_sources(${t} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core/web/ScriptedServer.cpp)
    target_include_directories(${t} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core/web)
    target_link_libraries(${t} PRIVATE PkgConfig::HTTPLIB PkgConfig::SDL2)
  endif()
endforeach()
