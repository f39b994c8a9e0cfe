# Sourced by the build scripts. Line tables are all the sanitizers' reports and perf's call
# stacks need; full debug information costs the test builds about a third of their compile
# time. After it: debug_info_args holds the CMake options.
debug_info_args=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
  -DCMAKE_C_FLAGS_DEBUG="-g1" -DCMAKE_CXX_FLAGS_DEBUG="-g1")
