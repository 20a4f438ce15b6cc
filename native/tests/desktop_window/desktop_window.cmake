# The desktop adapters' tests talk to the toolkit, the session bus and the X server directly (their
# own, started for each run), run a stand-in notification server, open a window on a small page and
# start the real program.
target_sources(${area}_tests PRIVATE ${area_dir}/main_loop.cpp ${area_dir}/bus_client.cpp
  ${area_dir}/foreign_grab.cpp ${area_dir}/minimize.cpp ${area_dir}/desktop_environment.cpp
  ${area_dir}/fixture_page.cpp)
target_link_libraries(${area}_tests PRIVATE PkgConfig::WEBKIT PkgConfig::X11)

add_executable(fake_notification_server ${QUVO_ROOT}/native/tests/tools/fake_notification_server.cpp)
target_link_libraries(fake_notification_server PRIVATE PkgConfig::WEBKIT nlohmann_json::nlohmann_json)

set(desktop_page_fixture ${CMAKE_CURRENT_BINARY_DIR}/desktop_page_fixture.pack)
quvo_pack_assets(${area}_tests ${area_dir}/fixtures/page ${desktop_page_fixture})
quvo_embed(${area}_tests ${desktop_page_fixture} quvo_desktop_page_fixture)

add_dependencies(${area}_tests fake_notification_server quvo)
target_compile_definitions(${area}_tests PRIVATE
  QUVO_FAKE_NOTIFICATION_SERVER="$<TARGET_FILE:fake_notification_server>"
  QUVO_APP_BINARY="$<TARGET_FILE:quvo>"
  QUVO_TRAY_IMAGE="${QUVO_ROOT}/native/src/app/desktop/tray_icon.png")
