# The parent-area tests fetch the pages they open from a local HTTP server (cpp-httplib on 127.0.0.1).
if(TARGET test_frontend_parent)
  if(NOT TARGET PkgConfig::HTTPLIB)
    pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  endif()
  target_link_libraries(test_frontend_parent PRIVATE PkgConfig::HTTPLIB)
endif()
