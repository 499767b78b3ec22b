find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile)

# Dear ImGui: Debian ships the static library and the backend sources, which we compile in place.
set(IMGUI_BACKENDS /usr/share/doc/libimgui-dev/examples/backends)
# libimgui.a already holds the SDL platform backend; only the SDL renderer backend is compiled here.
add_library(imgui_backends STATIC ${IMGUI_BACKENDS}/imgui_impl_sdlrenderer.cpp)
set_target_properties(imgui_backends PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(imgui_backends SYSTEM PUBLIC /usr/include/imgui /usr/include/imgui/backends ${IMGUI_BACKENDS})
target_link_libraries(imgui_backends PUBLIC imgui stb PkgConfig::SDL2)  # libimgui.a leaves stb_truetype to libstb
target_compile_options(imgui_backends PRIVATE -w)
