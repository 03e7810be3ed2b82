#include "dos_services.h"
#include "console.h"
#include "far_memory.h"
#include "hw/vbe.h"
#include "loader_layout.h"
#include "memory_arena.h"
#include "program_exec.h"

namespace {

constexpr uint16_t CarryFlag = 0x0001;
constexpr uint16_t StdOut = 1;
constexpr uint16_t StdErr = 2;
constexpr uint16_t ErrorInvalidHandle = 6;
constexpr uint16_t ErrorNoMemory = 8;
constexpr uint16_t ErrorBadBlock = 9;
constexpr uint16_t ErrorBadFunction = 1;
constexpr uint16_t ErrorFileNotFound = 2;
// IOCTL 4400h's answer for the standard handles: a character device that is the
// console's input and output.
constexpr uint16_t ConsoleDeviceWord = 0x00D3;

const char* key_script;
uint16_t keys_left;

// A lead-byte table without ranges: this DOS has no double-byte character set.
const uint16_t dbcs_table[1] = {0};

// What INT 21h AH=52h points at: the word before the list is the first control block.
struct __attribute__((packed)) ListOfLists {
    uint16_t FirstBlock;
    uint8_t List[0x40];
} list_of_lists;

uint16_t lo(uint32_t r) { return uint16_t(r); }
uint8_t lo8(uint32_t r) { return uint8_t(r); }
uint8_t hi8(uint32_t r) { return uint8_t(r >> 8); }
void set16(uint32_t& r, uint16_t value) { r = (r & 0xFFFF0000u) | value; }
void set8(uint32_t& r, uint8_t value) { r = (r & 0xFFFFFF00u) | value; }
uint16_t offset_of(const void* p) { return uint16_t(reinterpret_cast<uintptr_t>(p)); }

void succeed(DosRegisters& r) { r.Flags &= uint16_t(~CarryFlag); }
void fail(DosRegisters& r, uint16_t error) {
    set16(r.EAX, error);
    r.Flags |= CarryFlag;
}

// A look at the screen, as a person takes before the next key: the marker in the
// key script, then a window granule (a word), an offset in the window (a word) and a
// count (a byte). The bytes of video memory there are printed as "[look GGGG:OOOO]"
// and the bytes in hexadecimal; the window goes back to where the program had it.
constexpr uint8_t LookMarker = 0xFF;
constexpr uint16_t LookBytes = 6;
constexpr uint16_t GetWindow = 0x0100;  // BX: get window A's position
constexpr uint16_t WindowSegment = 0xA000;

uint16_t script_word(const char* at) { return uint16_t(uint8_t(at[0]) | uint8_t(at[1]) << 8); }

uint16_t window_call(uint16_t bx, uint16_t dx) {
    uint16_t ax = VbeWindowControl;
    asm volatile("int $0x10" : "+a"(ax), "+b"(bx), "+d"(dx) : : "memory", "cc");
    return dx;
}

void look(const char* request) {
    uint16_t granule = script_word(request + 1), offset = script_word(request + 3);
    uint8_t count = uint8_t(request[5]);
    uint16_t before = window_call(GetWindow, 0);
    window_call(0, granule);
    console_text("[look ");
    console_hex(granule, 4);
    console_char(':');
    console_hex(offset, 4);
    console_char(']');
    for (uint8_t i = 0; i < count; ++i) {
        console_char(' ');
        console_hex(far::read8(WindowSegment, uint16_t(offset + i)), 2);
    }
    console_text("\r\n");
    window_call(0, before);
}

char next_key() {
    while (keys_left >= LookBytes && uint8_t(*key_script) == LookMarker) {
        look(key_script);
        key_script += LookBytes;
        keys_left = uint16_t(keys_left - LookBytes);
    }
    if (keys_left == 0) return '\r';
    --keys_left;
    return *key_script++;
}

uint16_t vector_entry(uint8_t number) { return uint16_t(number * 4); }

void write_handle(DosRegisters& r) {
    uint16_t handle = lo(r.EBX);
    if (handle != StdOut && handle != StdErr) return fail(r, ErrorInvalidHandle);
    uint16_t count = lo(r.ECX);
    for (uint16_t i = 0; i < count; ++i)
        console_char(char(far::read8(r.DS, uint16_t(lo(r.EDX) + i))));
    set16(r.EAX, count);
    succeed(r);
}

void allocate(DosRegisters& r) {
    uint16_t largest;
    uint16_t segment = arena_allocate(lo(r.EBX), program_current_psp(), largest);
    if (!segment) {
        set16(r.EBX, largest);
        return fail(r, ErrorNoMemory);
    }
    set16(r.EAX, segment);
    succeed(r);
}

void release(DosRegisters& r) {
    if (!arena_free(r.ES)) return fail(r, ErrorBadBlock);
    succeed(r);
}

void resize(DosRegisters& r) {
    uint16_t largest = 0;
    if (arena_resize(r.ES, lo(r.EBX), largest)) return succeed(r);
    set16(r.EBX, largest);
    fail(r, largest ? ErrorNoMemory : ErrorBadBlock);
}

void unsupported(DosRegisters& r) {
    console_text("!int21: AX=");
    console_hex(lo(r.EAX), 4);
    console_text(" is not supported\r\n");
    fail(r, ErrorBadFunction);
}

// This DOS has no upper memory blocks: they are never linked, and linking them fails.
void upper_memory_link(DosRegisters& r) {
    if (lo8(r.EAX) == 0x02) {
        set8(r.EAX, 0);
        return succeed(r);
    }
    if (lo8(r.EAX) == 0x03) return fail(r, ErrorBadFunction);
    unsupported(r);
}

// This DOS has no files: the programs find none, as on a disk without them.
void open_file(DosRegisters& r) { fail(r, ErrorFileNotFound); }

void device_information(DosRegisters& r) {
    if (lo8(r.EAX) != 0x00) return unsupported(r);
    if (lo(r.EBX) > StdErr) return fail(r, ErrorInvalidHandle);
    set16(r.EDX, ConsoleDeviceWord);
    succeed(r);
}

}  // namespace

void dos_set_keys(const char* keys, uint16_t count) {
    key_script = keys;
    keys_left = count;
}

ASM_LINKAGE void dos_service(DosRegisters* registers) {
    DosRegisters& r = *registers;
    switch (hi8(r.EAX)) {
    case 0x00: program_end(0, false, 0);
    case 0x02:
        console_char(char(lo8(r.EDX)));
        set8(r.EAX, lo8(r.EDX));
        break;
    case 0x07:
    case 0x08: set8(r.EAX, uint8_t(next_key())); break;
    case 0x09:
        for (uint16_t at = lo(r.EDX); far::read8(r.DS, at) != '$'; ++at)
            console_char(char(far::read8(r.DS, at)));
        set8(r.EAX, '$');
        break;
    case 0x25: far::set_vector(lo8(r.EAX), r.DS, lo(r.EDX)); break;
    case 0x31: program_end(lo8(r.EAX), true, lo(r.EDX));
    case 0x35:
        r.ES = far::read16(0, uint16_t(vector_entry(lo8(r.EAX)) + 2));
        set16(r.EBX, far::read16(0, vector_entry(lo8(r.EAX))));
        break;
    case 0x3D: open_file(r); break;
    case 0x40: write_handle(r); break;
    case 0x44: device_information(r); break;
    case 0x48: allocate(r); break;
    case 0x49: release(r); break;
    case 0x4A: resize(r); break;
    case 0x4C: program_end(lo8(r.EAX), false, 0);
    case 0x52:
        list_of_lists.FirstBlock = arena_first();
        r.ES = DISK_KERNEL_SEGMENT;
        set16(r.EBX, offset_of(list_of_lists.List));
        break;
    case 0x58: upper_memory_link(r); break;
    case 0x63:
        if (lo8(r.EAX) != 0) return unsupported(r);
        r.DS = DISK_KERNEL_SEGMENT;
        set16(r.ESI, offset_of(dbcs_table));
        set8(r.EAX, 0);
        break;
    default: unsupported(r);
    }
}
