// The interrupt entries of the resident copy, INT 10h and INT 08h (the INT 2Dh entry,
// which runs from the PSP, is in multiplex_entry.S; the calls that chain to the
// handlers that owned the vectors before are in chain_calls.S, the sync guard's look
// in sync_guard_look.S).
//
// On entry only CS can be trusted: the bookkeeping lies in the program's one segment
// and is addressed through CS. GCC's 16-bit code is 32-bit code with prefixes and assumes
// DS = ES = SS, ESP below 64 KB and the direction flag clear, so each entry sets that
// up before it calls C++ code, and gives the interrupted program back its full 32-bit
// registers, FS and GS. The register frame (hw/register_frame.h) holds the caller's
// general registers in full, as PUSHAL stores them, and its DS and ES; the handlers
// answer in it and POPAL gives it all back.

#include "entry_offsets.h"
#include "platform/dos/entry_layout.h"
#include "platform/dos/sharing_header.inc"
#include "platform/dos/state_fields.inc"
#include "resident/sync_guard.h"
#include "resident/taken_calls.h"

    .code16

    .bss
    .balign 16
    .globl PrivateStackArea
PrivateStackArea:
    .skip PRIVATE_STACK_AREA_SIZE
    .set TimerStackTop, PrivateStackArea + TIMER_STACK_SIZE
    .set VideoStackTop, PrivateStackArea + PRIVATE_STACK_AREA_SIZE

// The entries' bookkeeping, in the PSP (platform/dos/entry_layout.h).
    .globl SavedVideoStack, SavedTimerStack, StackOffset
    .globl NestingDepth, TimerActive, PassedOnCalls
    .set SavedVideoStack, ENTRY_BOOKKEEPING       // SP, SS (the order LSS reads)
    .set SavedTimerStack, ENTRY_BOOKKEEPING + 4   // SP, SS
    .set StackOffset, ENTRY_BOOKKEEPING + 8
    .set NestingDepth, ENTRY_BOOKKEEPING + 10
    .set TimerActive, ENTRY_BOOKKEEPING + 11
    .set PassedOnCalls, ENTRY_BOOKKEEPING + 12    // calls passed on by the entry, still in the previous handler
// Held only while interrupts are off and no handler of this program can run in
// between, so one set serves both entries.
    .set ScratchEax, ENTRY_BOOKKEEPING + 16
    .set ScratchEsp, ENTRY_BOOKKEEPING + 20
#if ENTRY_BOOKKEEPING + 24 > ENTRY_BOOKKEEPING_END
#error "the bookkeeping outgrows the PSP's FCB area"
#endif
// The timer entry tests the three counts of handlers under way as one double word.
    .set ActiveCounts, NestingDepth
    .set ActiveCountsMask, 0x00FFFFFF
.if TimerActive - NestingDepth != 1 || PassedOnCalls - NestingDepth != 2
    .error "the counts of handlers under way lie together"
.endif

    .text

// Frees EAX and keeps the caller's ESP in the scratch words, then SS := CS; the
// caller loads ESP (high word 0) right after.
.macro ENTER_PRIVATE_STACK
    movl %esp, %cs:ScratchEsp
    movl %eax, %cs:ScratchEax
    movw %cs, %ax
    movw %ax, %ss
.endm

// Pushes the frame (ES, DS, then PUSHAL with the caller's EAX back in place and its ESP
// written over the private one PUSHAL stored), points DS and ES at the program, saves
// the x87 state (which also re-initialises it) below the frame and FS and GS below
// that, and clears the direction flag.
.macro SAVE_CALLER
    pushw %es
    pushw %ds
    movl %cs:ScratchEax, %eax
    pushal
    movl %cs:ScratchEsp, %eax
    movl %eax, FRAME_ESP(%esp)
    movw %cs, %ax
    movw %ax, %ds
    movw %ax, %es
    subw $X87_AREA_SIZE, %sp
    fnsavel (%esp)
    pushw %fs
    pushw %gs
    cld
.endm

// The reverse of SAVE_CALLER, with interrupts off; POPAL skips the frame's ESP, which
// is left in ScratchEsp.
.macro RESTORE_CALLER
    cli
    popw %gs
    popw %fs
    addw $X87_AREA_SIZE, %sp
    movl FRAME_ESP(%esp), %eax
    movl %eax, %cs:ScratchEsp
    popal
    popw %ds
    popw %es
.endm

// Back on the caller's stack (SS:SP already loaded): its ESP high word comes back with
// the SP it has now.
.macro RETURN_TO_CALLER
    movw %sp, %cs:ScratchEsp
    movl %cs:ScratchEsp, %esp
    iret
.endm

.Lvideo_reset:
    lret

// Companion programs reach the block from the INT 10h entry, which the INT 10h vector
// or the copy's INT 2Dh hook list leads to: the record that tells where it lies
// (resident/resident_locator.h) sits immediately before the entry, each field where
// the record's declaration places it.
    .globl ResidentLocatorRecord
ResidentLocatorRecord:
    .org ResidentLocatorRecord + LOCATOR_MAGIC
    .long RESIDENT_LOCATOR_MAGIC
    .org ResidentLocatorRecord + LOCATOR_BLOCK_OFFSET
    .word program_state_data
    .org ResidentLocatorRecord + LOCATOR_BLOCK_SIZE
    .word RESIDENT_BLOCK_SIZE
    .org ResidentLocatorRecord + RESIDENT_LOCATOR_SIZE

// INT 10h. A call the service does not take (resident/taken_calls.h, the dispatcher's
// own rule) goes on at once: on the caller's stack, with its registers, x87 state and
// interrupt flag, and with its own flags back afterwards, as when the dispatcher
// declines a call. Only a taken call needs interrupts off, for the bookkeeping.
    .globl video_service_entry, VideoChainTarget
video_service_entry:
    SHARING_HEADER VideoChainTarget, .Lvideo_reset
    cmpb $0, %cs:SERVICE_ENABLED
    je .Lpass_on
    // Of AH = 00h, 01h, 10h and 11h, the mode set and the character generator are the
    // two whose bits 0 and 4 agree, which the parity of AH AND 11h tells: every other
    // call leaves after as many instructions as with one function to compare.
#if MODE_SET_FUNCTION != 0x00 || CHARACTER_GENERATOR_FUNCTION != 0x11
#error "the entry tells AH = 00h and 11h apart by the parity of bits 0 and 4"
#endif
    testb $~CHARACTER_GENERATOR_FUNCTION, %ah
    jnz .Lvbe_group
    testb $CHARACTER_GENERATOR_FUNCTION, %ah
    jpe .Ltaken
    jmp .Lpass_on
.Lvbe_group:
    cmpb $VBE_FUNCTION_GROUP, %ah
    jne .Lpass_on
    cmpb $VBE_PM_INTERFACE_FUNCTION, %al
    je .Lpm_interface
    cmpb $VBE_TAKEN_FUNCTIONS_LAST, %al
    ja .Lpass_on
    pushw %cx
    movzbw %al, %cx
    btw %cx, %cs:VbeTakenFunctions
    popw %cx
    jnc .Lpass_on
.Ltaken:
    cli
    cmpb $VIDEO_MAX_ACTIVE, %cs:NestingDepth
    jae .Lunserved
    incb %cs:NestingDepth
    // The outer level's saved stack waits on this caller's stack.
    pushw %cs:SavedVideoStack+2
    pushw %cs:SavedVideoStack
    movw %ss, %cs:SavedVideoStack+2
    movw %sp, %cs:SavedVideoStack
    ENTER_PRIVATE_STACK
    movl $VideoStackTop, %esp
    subw %cs:StackOffset, %sp
    addw $VIDEO_SLOT_SIZE, %cs:StackOffset
    SAVE_CALLER
    leal CALLER_STATE_SIZE+X87_AREA_SIZE(%esp), %eax
    pushl %eax
    calll dispatch_video_call
    addl $4, %esp
    frstorl CALLER_STATE_SIZE(%esp)
    testw %ax, %ax
    jnz 1f
    // Declined: the previous handler gets the frame, with the caller's x87 state.
    leal CALLER_STATE_SIZE+X87_AREA_SIZE(%esp), %eax
    pushl %eax
    calll call_previous_video
    addl $4, %esp
1:
    RESTORE_CALLER
    lss %cs:SavedVideoStack, %sp
    popw %cs:SavedVideoStack
    popw %cs:SavedVideoStack+2
    decb %cs:NestingDepth
    subw $VIDEO_SLOT_SIZE, %cs:StackOffset
    RETURN_TO_CALLER

// Every slot is taken: the call goes to the previous handler as if the system were not
// there, and its IRET returns straight to the caller.
.Lunserved:
    ljmp *%cs:VideoChainTarget

.Lpm_interface:
    cmpb $0, %cs:OWN_PM_INTERFACE
    jne .Ltaken

// The count tells the timer tick that a video call is in progress, so that it leaves
// the CRTC alone while the BIOS programs it (one instruction, so no tick splits it).
// The previous handler returns with the flags the entry was called with; the caller
// gets its own back from its stack.
.Lpass_on:
    incb %cs:PassedOnCalls
    pushfw
    lcallw *%cs:VideoChainTarget
    decb %cs:PassedOnCalls
    iret

VbeTakenFunctions:
    .word VBE_TAKEN_FUNCTIONS

.Ltimer_reset:
    lret


// INT 08h. A tick with no Mode X re-timing pending has nothing to do but the previous
// handler's work: it goes on at once, before any stack switch or x87 save. While the
// sync guard, the service and the VGA hook are on, one tick in SYNC_GUARD_PERIOD
// looks at the registers the guard watches, on the interrupted stack, unless a video
// call or an earlier tick is under way (the BIOS may be half-way through a mode set):
// only a change takes the tick on to the timer hook.
    .globl timer_entry, TimerChainTarget
timer_entry:
    SHARING_HEADER TimerChainTarget, .Ltimer_reset
    cli
    cmpb $0, %cs:MODE_X_COUNTDOWN
    jne .Ltimer_work
    cmpb $0, %cs:SYNC_GUARD
    je .Ltimer_busy
    // Each look starts the period again: a look that cannot be made now (below) is
    // tried at every tick after, the count going on below 0.
    decb %cs:SYNC_GUARD_TICKS
    jg .Ltimer_busy
    // With the service or the VGA hook off, the BIOS's timings are the monitor's own.
    cmpw $SERVICE_AND_VGA_HOOK_ON, %cs:SERVICE_AND_VGA_HOOK
    jne .Ltimer_busy
    testl $ActiveCountsMask, %cs:ActiveCounts
    jnz .Ltimer_busy
    pushw %ax
    pushw %cx
    pushw %dx
    calll sync_guard_look
    popw %dx
    popw %cx
    popw %ax
    cmpb $0, %cs:SYNC_GUARD_TICKS
    jne .Ltimer_busy
.Ltimer_work:
    cmpb $0, %cs:TimerActive
    jne .Ltimer_busy
    movb $1, %cs:TimerActive
    movw %ss, %cs:SavedTimerStack+2
    movw %sp, %cs:SavedTimerStack
    ENTER_PRIVATE_STACK
    movl $TimerStackTop, %esp
    SAVE_CALLER
    calll timer_tick
    frstorl CALLER_STATE_SIZE(%esp)
    RESTORE_CALLER
    lss %cs:SavedTimerStack, %sp
    movb $0, %cs:TimerActive
    RETURN_TO_CALLER

// An idle tick, or one taken while an earlier one is still inside the previous handler
// (which has enabled interrupts, so the timer stack is in use): it goes on to the
// previous handler on the interrupted stack, whose IRET returns to the program.
.Ltimer_busy:
    ljmp *%cs:TimerChainTarget
