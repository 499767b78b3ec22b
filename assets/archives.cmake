# Asset archives: scene and asset archives packed into build/assets/StreamingAssets/ (tools/packer).
set(BOAT_STREAMING_DIR ${CMAKE_BINARY_DIR}/assets/StreamingAssets)
set(BOAT_ARCHIVE_STAMP ${CMAKE_BINARY_DIR}/assets/archives.stamp)
file(GLOB_RECURSE BOAT_PACK_INPUTS CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/Scenes/*.json
  ${CMAKE_CURRENT_LIST_DIR}/Resources/Prefabs/*.json
  ${CMAKE_CURRENT_LIST_DIR}/Resources/BundleAudios/*
  ${CMAKE_CURRENT_LIST_DIR}/StreamingAssets/*)
add_custom_command(
  OUTPUT ${BOAT_ARCHIVE_STAMP}
  COMMAND packer ${CMAKE_CURRENT_LIST_DIR} ${BOAT_STREAMING_DIR} ${CMAKE_BINARY_DIR}/assets/Resources
  COMMAND ${CMAKE_COMMAND} -E touch ${BOAT_ARCHIVE_STAMP}
  DEPENDS packer ${BOAT_PACK_INPUTS} ${CMAKE_BINARY_DIR}/assets/sounds.stamp
  COMMENT "Packing asset archives"
  VERBATIM)
add_custom_target(archives DEPENDS ${BOAT_ARCHIVE_STAMP})
add_dependencies(assets archives)
