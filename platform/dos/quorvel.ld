/* A tiny-model .COM: one segment for code, data and stacks, loaded at offset 0100h
   after the PSP. The file holds code and initialised data; the uninitialised data and
   the program's stack follow it in memory, the stack last, so that the paragraphs
   kept resident end with the image. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

/* The installer's own stack: an installing run uses under 500 bytes; DOS calls run on
   DOS's stacks and video calls on the private ones once the copy is installed. */
PROGRAM_STACK_SIZE = 1024;

SECTIONS
{
    . = 0x100;
    .text : {
        KEEP(*(.startup))
        *(.text .text.*)
    }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(2);
        __bss_end = .;
    }
    .stack (NOLOAD) : {
        __stack_bottom = .;
        . += PROGRAM_STACK_SIZE;
        __stack_top = .;
    }
    __bss_size = __bss_end - __bss_start;
    __stack_size = __stack_top - __stack_bottom;
    __image_paragraphs = (__stack_top + 15) >> 4;

    /* Sections the linker makes for position-independent or dynamic code, which
       this program has none of. */
    .unused : { *(.got .got.plt .igot.plt .iplt .rel.* .rela.*) }

    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}

ASSERT(SIZEOF(.unused) == 0, "the program needs a GOT, a PLT or relocations")
ASSERT(__stack_top <= 0xFFF0, "the program does not fit in one 64 KB segment")
