# The asset tests read a pack that the real packing tool makes from fixtures/assets, and SipHash's
# known answers are checked against OpenSSL by a script.
set(asset_fixture_dir ${area_dir}/fixtures/assets)
set(asset_fixture_pack ${CMAKE_CURRENT_BINARY_DIR}/asset_fixture.pack)
quvo_pack_assets(${area}_tests ${asset_fixture_dir} ${asset_fixture_pack})
quvo_embed(${area}_tests ${asset_fixture_pack} quvo_asset_fixture)
target_compile_definitions(${area}_tests PRIVATE
  QUVO_ASSET_FIXTURE_DIR="${asset_fixture_dir}"
  QUVO_SIPHASH_VECTORS="${area_dir}/fixtures/siphash13_128.txt")
target_link_libraries(${area}_tests PRIVATE PkgConfig::SODIUM PkgConfig::BROTLI)

add_test(NAME siphash13_vectors_agree_with_openssl
  COMMAND python3 ${area_dir}/siphash_vectors.py --check ${area_dir}/fixtures/siphash13_128.txt)
set_tests_properties(siphash13_vectors_agree_with_openssl PROPERTIES LABELS unit)
