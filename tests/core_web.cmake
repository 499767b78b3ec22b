# The app core's web tests run against local HTTP servers (cpp-httplib on 127.0.0.1).
if(TARGET test_core_web)
  if(NOT TARGET PkgConfig::HTTPLIB)
    pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  endif()
  target_link_libraries(test_core_web PRIVATE PkgConfig::HTTPLIB)
endif()
