/* The first link of a resident program: from its two interrupt entries alone, every
   input section in one output section, so that the map lists exactly the sections
   that --gc-sections keeps, which is what the resident copy can ever run or use. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)

SECTIONS
{
    . = 0x100;
    .reached : {
        *(.startup)
        *(.text .text.*)
        *(.rodata .rodata.*)
        *(.data .data.*)
        *(.bss .bss.*)
        *(COMMON)
    }
    .unused : { *(.got .got.plt .igot.plt .iplt .rel.* .rela.*) }
    /DISCARD/ : { *(.move_installer) *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}
