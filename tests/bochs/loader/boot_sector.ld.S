/* The boot sector: one sector, run by the BIOS at 0000:7C00. */
OUTPUT_FORMAT("elf32-i386")
ENTRY(_start)
SECTIONS
{
    . = 0x7C00;
    .text : { *(.text) }
    __boot_end = .;
    /* Sections the linker makes for position-independent or dynamic code, which
       the loader has none of. */
    .unused : { *(.got .got.plt .igot.plt .iplt .rel.* .rela.*) }
    /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}
ASSERT(__boot_end == 0x7C00 + 512, "the boot sector must be exactly one sector")
ASSERT(SIZEOF(.unused) == 0, "the loader needs a GOT, a PLT or relocations")
