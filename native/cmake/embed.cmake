# quvo_embed(<target> <file> <symbol>): links <file>'s bytes into <target> with the assembler's .incbin,
# readable as `extern "C" const unsigned char <symbol>_begin[], <symbol>_end[];`.
# The assembler source is written only when its text changes, so a configure run recompiles nothing.
function(quvo_embed target file symbol)
  set(asm ${CMAKE_CURRENT_BINARY_DIR}/embed_${target}_${symbol}.S)
  string(CONCAT text
    "  .section .rodata\n"
    "  .global ${symbol}_begin\n"
    "  .global ${symbol}_end\n"
    "  .balign 16\n"
    "${symbol}_begin:\n"
    "  .incbin \"${file}\"\n"
    "${symbol}_end:\n"
    "  .byte 0\n"
    "  .section .note.GNU-stack,\"\",@progbits\n")
  file(CONFIGURE OUTPUT ${asm} CONTENT "${text}" @ONLY)
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${file})
  target_sources(${target} PRIVATE ${asm})
endfunction()
