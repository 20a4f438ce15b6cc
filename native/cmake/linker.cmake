# LLVM's linker where the machine has it: the program and each test area link in a fraction of the
# time the default linker takes with full debug information, which is most of an edit's rebuild.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld quvo_has_lld)
if(quvo_has_lld)
  add_link_options(-fuse-ld=lld)
endif()
