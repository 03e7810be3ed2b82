// The calling convention between C++ and the real-mode assembly: a C name, and the
// arguments on the stack. The DOS build passes the first three arguments in EAX, EDX
// and ECX everywhere else (-mregparm=3); the entry stubs and the BIOS call are written
// for arguments on the stack, so every function that assembly calls, or that is
// written in assembly, is declared with this.
#pragma once

#if defined(__i386__)
#define ASM_LINKAGE extern "C" __attribute__((regparm(0)))
#else
#define ASM_LINKAGE extern "C"
#endif
