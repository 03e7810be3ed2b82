/* A tiny-model .COM: one segment for code, data and stacks, loaded at offset 0100h
   after the PSP.

   In memory the resident part comes first: what the two interrupt entries reach
   (code, read-only and initialised data, then the uninitialised data, the program
   state and the private stacks among it), ending at __resident_end, which is all that
   staying resident keeps. The installer and start-up follow, with their own
   uninitialised data and the installing run's stack last.

   In the file the resident part's code and data come first, then a small relocation
   step, then the installer's code and data (the resident part's uninitialised data is
   not in the file). The jump at 0100h leads to the relocation step, which moves the
   installer up to its place beyond the resident part's uninitialised data and jumps
   to _start there.

   resident_loaded.ld and resident_bss.ld list the resident part's input sections; the
   link step (link_program.sh) finds them as the sections that a link from the two
   entries alone keeps. A program without entries gets empty lists: everything is its
   installer. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

/* The program's own stack, for a program whose deepest call needs no more; DOS calls
   run on DOS's stacks and video calls on the private ones once the copy is installed.
   A program that needs more defines its size in one of its objects (QUORVEL's and
   QVTUNE's main files do). */
PROGRAM_STACK_SIZE = DEFINED(PROGRAM_STACK_SIZE) ? PROGRAM_STACK_SIZE : 1024;

SECTIONS
{
    . = 0x100;
    .resident : {
        KEEP(*(.startup))
        INCLUDE resident_loaded.ld
    }
    /* Runs where it was loaded, right after the resident part's code and data, at
       addresses that become the resident part's uninitialised data once it has moved
       the installer away (the link therefore does not check sections for overlaps;
       the assertions below check what matters). */
    __move_installer_load = LOADADDR(.resident) + SIZEOF(.resident);
    .move_installer __move_installer_load : AT(__move_installer_load) {
        KEEP(*(.move_installer))
    }
    .resident_bss __move_installer_load (NOLOAD) : {
        __resident_bss_start = .;
        INCLUDE resident_bss.ld
        . = ALIGN(16);
        __resident_end = .;
    }
    /* Above the relocation step in memory as in the file, so that moving the installer
       up never overwrites it; a program without a resident part has its installer run
       where it was loaded. */
    __installer_load = ALIGN(__move_installer_load + SIZEOF(.move_installer), 16);
    .installer MAX(__resident_end, __installer_load) : AT(__installer_load) {
        __installer_start = .;
        *(.text .text.*)
        *(.rodata .rodata.*)
        *(.data .data.*)
        . = ALIGN(2);
        __installer_end = .;
    }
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
    __resident_bss_size = __resident_end - __resident_bss_start;
    __installer_size = __installer_end - __installer_start;
    __installer_load_end = __installer_load + __installer_size;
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
ASSERT(ADDR(.installer) >= ADDR(.resident_bss) + SIZEOF(.resident_bss),
       "the installer must lie beyond the resident part")
ASSERT(__installer_start >= __installer_load, "the installer only ever moves up")
