/* The loader's kernel: one flat image at offset 0 of its segment, its zeroed data
   and stacks after it, all below the first memory control block. */
#include "loader_layout.h"
OUTPUT_FORMAT("elf32-i386")
ENTRY(_start)
SECTIONS
{
    . = 0;
    .text : { *(.text.entry) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    __image_end = .;
    .bss (NOLOAD) : { __bss_start = .; *(.bss .bss.*) *(COMMON) __bss_end = .; }
    __kernel_end = .;
    /* Sections the linker makes for position-independent or dynamic code, which
       the loader has none of. */
    .unused : { *(.got .got.plt .igot.plt .iplt .rel.* .rela.*) }
    /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}
ASSERT(__image_end <= DISK_KERNEL_SECTORS * 512, "the kernel image is larger than its sectors")
ASSERT(__kernel_end <= (ARENA_FIRST_SEGMENT - DISK_KERNEL_SEGMENT) * 16, "the kernel runs into the memory arena")
ASSERT(SIZEOF(.unused) == 0, "the loader needs a GOT, a PLT or relocations")
