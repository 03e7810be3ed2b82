// The DOS services as programs use them, read back as key=value lines: console
// output, key input, the DBCS table, memory blocks and their chain, interrupt
// vectors, staying resident and being found and removed again by a later program.
#include "hw/platform.h"
#include "platform/dos/segment_access.h"
#include "tests/client/client.h"
#include "tests/client/client_fields.h"
#include "transient/console_print.h"

extern "C" void resident_entry();
extern "C" FarAddress resident_previous_vector;
extern "C" char __bss_end[];

namespace {

constexpr uint8_t ResidentVector = 0x60;
constexpr uint16_t ResidentAnswer = 0x5154;
constexpr uint8_t ResidentExitCode = 1;
constexpr uint16_t MaxArenaBlocks = 64;
constexpr uint16_t ArenaScanEnd = 0xA000;

BiosRegs dos_call(uint16_t ax, uint16_t bx = 0, uint16_t dx = 0) {
    BiosRegs r = bios_regs();
    r.EAX = ax;
    r.EBX = bx;
    r.EDX = dx;
    bios_interrupt(DosInterrupt, &r);
    return r;
}

BiosRegs resident_call() {
    BiosRegs r = bios_regs();
    bios_interrupt(ResidentVector, &r);
    return r;
}

uint16_t offset_of(const void* p) { return uint16_t(uintptr_t(p)); }

uint8_t read8(uint16_t segment, uint16_t offset) { return far_read8(FarAddress{offset, segment}); }
uint16_t read16(uint16_t segment, uint16_t offset) {
    return far_read16(FarAddress{offset, segment});
}

void out_far(const char* key, FarAddress address) {
    out_field_far(key, address.Segment, address.Offset);
}

void out_result(const char* key, const BiosRegs& r) {
    console_print("%s=%s", key, call_failed(r) ? "error " : "ok ");
    out_hex(uint16_t(r.EAX), 4);
    out_end_line();
}

void free_block(const char* key, uint16_t segment) {
    BiosRegs r = bios_regs();
    r.EAX = 0x4900;
    r.ES = segment;
    bios_interrupt(DosInterrupt, &r);
    out_result(key, r);
}

}  // namespace

// The three ways of writing text: one character (02h), a '$'-ended string (09h) and
// a handle write (40h, console_print's own).
void command_print(const char* const*) {
    out_text("print.02=");
    dos_call(0x0200, 0, 'o');
    dos_call(0x0200, 0, 'k');
    out_end_line();
    static const char dollar_text[] = "ok$";
    out_text("print.09=");
    dos_call(0x0900, 0, offset_of(dollar_text));
    out_end_line();
    out_text("print.40=ok");
    out_end_line();
}

// Characters without echo, 07h and 08h in turn.
void command_keys(const char* const* args) {
    uint16_t count = parse_hex(args[0]);
    out_text("keys=");
    for (uint16_t i = 0; i < count; ++i) {
        BiosRegs r = dos_call(i % 2 ? 0x0800 : 0x0700);
        if (i) out_text(" ");
        out_hex(uint8_t(r.EAX), 2);
    }
    out_end_line();
}

void command_dbcs(const char* const*) {
    BiosRegs r = bios_regs();
    r.EAX = 0x6300;
    r.DS = 0;
    r.ESI = 0;
    bios_interrupt(DosInterrupt, &r);
    out_field_hex("dbcs.status", uint8_t(r.EAX), 2);
    out_field_far("dbcs.table", r.DS, uint16_t(r.ESI));
    out_field_hex("dbcs.first", read16(r.DS, uint16_t(r.ESI)), 4);
}

void command_largest(const char* const*) {
    BiosRegs r = dos_call(0x4800, 0xFFFF);
    out_result("largest", r);
    out_field_hex("largest.paragraphs", uint16_t(r.EBX), 4);
}

// Also where a program that scans memory upwards from paragraph 0 meets the first
// block whose owner is the PSP right after it: the first program's own block.
void command_arena(const char* const*) {
    for (uint16_t p = 0; p < ArenaScanEnd; ++p) {
        if (read8(p, 0) == 'M' && read16(p, 1) == uint16_t(p + 1)) {
            out_field_hex("arena.scan", p, 4);
            break;
        }
    }
    BiosRegs r = dos_call(0x5200);
    uint16_t block = read16(r.ES, uint16_t(r.EBX - 2));
    for (uint16_t n = 0; n < MaxArenaBlocks; ++n) {
        uint8_t signature = read8(block, 0);
        if (signature != 'M' && signature != 'Z') return out_field_hex("arena.broken", block, 4);
        char name[9];
        for (uint8_t i = 0; i < 8; ++i) name[i] = char(read8(block, uint16_t(8 + i)));
        name[8] = 0;
        out_text("arena=");
        out_hex(block, 4);
        out_text(signature == 'M' ? " M " : " Z ");
        out_hex(read16(block, 1), 4);
        out_text(" ");
        out_hex(read16(block, 3), 4);
        out_text(" ");
        out_text(name);
        out_end_line();
        if (signature == 'Z') return;
        block = uint16_t(block + read16(block, 3) + 1);
    }
}

void command_vectors(const char* const*) {
    out_far("vector.08", get_vector(0x08));
    out_far("vector.10", get_vector(0x10));
    out_far("vector.2D", get_vector(0x2D));
    out_far("vector.60", get_vector(ResidentVector));
}

void command_stay(const char* const*) {
    resident_previous_vector = get_vector(ResidentVector);
    set_vector(ResidentVector,
               FarAddress{offset_of(reinterpret_cast<void*>(resident_entry)), program_segment()});
    uint16_t paragraphs = uint16_t((offset_of(__bss_end) + 15) / 16);
    out_field_hex("stay.paragraphs", paragraphs, 4);
    dos_call(uint16_t(0x3100 | ResidentExitCode), 0, paragraphs);
}

void command_find(const char* const*) {
    FarAddress vector = get_vector(ResidentVector);
    out_far("find.vector", vector);
    if (vector.Segment == 0) return;
    BiosRegs r = resident_call();
    out_field_hex("find.answer", uint16_t(r.EAX), 4);
    out_field_hex("find.segment", uint16_t(r.EBX), 4);
}

// The resident copy is this same program: its saved vector lies at the same offset
// in its segment as in ours.
void command_remove(const char* const*) {
    uint16_t resident = get_vector(ResidentVector).Segment;
    BiosRegs r = resident_call();
    if (resident == 0 || uint16_t(r.EAX) != ResidentAnswer)
        return out_text("!client: nothing resident\n");
    uint16_t at = offset_of(&resident_previous_vector);
    set_vector(ResidentVector,
               FarAddress{read16(resident, at), read16(resident, uint16_t(at + 2))});
    free_block("remove.environment", read16(resident, PspEnvironment));
    free_block("remove.program", resident);
}

void command_exit(const char* const* args) {
    dos_call(uint16_t(0x4C00 | (parse_hex(args[0]) & 0xFF)));
}
