# The proving runs' own wiring. The damaged-save shards start from stores the player bot
# saved: one set-up test plays the bot once per run and keeps them where the shards read them.
set(HD_BOT_STORES_DIR ${CMAKE_CURRENT_BINARY_DIR}/proof/bot-stores)
target_sources(test_proof_DamagedSavesTest PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BotStores.cpp)
# The failing-save run plays the bot the same way.
target_sources(test_proof_UnwritableStoreTest PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BotStores.cpp)
target_compile_definitions(test_proof_DamagedSavesTest PRIVATE HD_BOT_STORES_DIR="${HD_BOT_STORES_DIR}")

# The quest relaunch starts the real program twice.
target_compile_definitions(test_proof_QuestRelaunchTest PRIVATE HD_GAME_PROGRAM="$<TARGET_FILE:hundred-deep>")
add_dependencies(test_proof_QuestRelaunchTest hundred-deep)

# So does a replay's own data folder.
target_compile_definitions(test_proof_ReplayFolderTest PRIVATE HD_GAME_PROGRAM="$<TARGET_FILE:hundred-deep>")
add_dependencies(test_proof_ReplayFolderTest hundred-deep)

# So does the refusal of a second copy on one data folder.
target_compile_definitions(test_proof_SecondCopyTest PRIVATE HD_GAME_PROGRAM="$<TARGET_FILE:hundred-deep>")
add_dependencies(test_proof_SecondCopyTest hundred-deep)

# Read by ctest after the discovered tests exist, like the environment script above.
set(HD_PROOF_FIXTURES_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/proof-fixtures.cmake)
file(WRITE ${HD_PROOF_FIXTURES_SCRIPT}
  "foreach(test IN LISTS test_proof_DamagedSavesTest_TESTS)\n"
  "  if(test MATCHES \"^BotStores[.]\")\n"
  "    set_tests_properties(\"\${test}\" PROPERTIES FIXTURES_SETUP bot_stores)\n"
  "  else()\n"
  "    set_tests_properties(\"\${test}\" PROPERTIES FIXTURES_REQUIRED bot_stores)\n"
  "  endif()\n"
  "endforeach()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HD_PROOF_FIXTURES_SCRIPT})
