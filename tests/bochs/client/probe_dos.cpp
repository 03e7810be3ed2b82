// The DOS services as programs use them: console output, key input, the DBCS
// table, memory blocks and their chain, interrupt vectors, staying resident and
// being found and removed again by a later program.
#include "client_console.h"
#include "far_memory.h"
#include "interrupt_call.h"
#include "probe.h"

extern "C" void resident_entry();
extern "C" uint32_t resident_previous_vector;
extern "C" char __bss_end[];

namespace {

constexpr uint8_t ResidentVector = 0x60;
constexpr uint16_t ResidentAnswer = 0x5154;
constexpr uint16_t PspEnvironment = 0x2C;
constexpr uint8_t ResidentExitCode = 1;
constexpr uint16_t MaxArenaBlocks = 64;
constexpr uint16_t ArenaScanEnd = 0xA000;

CpuRegisters dos_call(uint16_t ax) {
    CpuRegisters r;
    r.EAX = ax;
    interrupt_21(&r);
    return r;
}

CpuRegisters dos_call(uint16_t ax, uint16_t bx, uint16_t dx) {
    CpuRegisters r;
    r.EAX = ax;
    r.EBX = bx;
    r.EDX = dx;
    interrupt_21(&r);
    return r;
}

bool carry(const CpuRegisters& r) { return r.Flags & CarryFlag; }

uint32_t get_vector(uint8_t number) {
    CpuRegisters r = dos_call(uint16_t(0x3500 | number));
    return uint32_t(r.ES) << 16 | uint16_t(r.EBX);
}

void set_vector(uint8_t number, uint32_t address) {
    CpuRegisters r;
    r.EAX = uint16_t(0x2500 | number);
    r.DS = uint16_t(address >> 16);
    r.EDX = uint16_t(address);
    interrupt_21(&r);
}

void out_far(const char* key, uint32_t address) {
    out_text(key);
    out_text("=");
    out_hex(address >> 16, 4);
    out_text(":");
    out_hex(uint16_t(address), 4);
    out_end_line();
}

void out_result(const char* key, const CpuRegisters& r) {
    out_text(key);
    out_text(carry(r) ? "=error " : "=ok ");
    out_hex(uint16_t(r.EAX), 4);
    out_end_line();
}

void free_block(const char* key, uint16_t segment) {
    CpuRegisters r;
    r.EAX = 0x4900;
    r.ES = segment;
    interrupt_21(&r);
    out_result(key, r);
}

}  // namespace

void probe_print(uint32_t) {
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

void probe_keys(uint32_t count) {
    out_text("keys=");
    for (uint32_t i = 0; i < count; ++i) {
        CpuRegisters r = dos_call(i % 2 ? 0x0800 : 0x0700);
        if (i) out_text(" ");
        out_hex(uint8_t(r.EAX), 2);
    }
    out_end_line();
}

void probe_dbcs(uint32_t) {
    CpuRegisters r;
    r.EAX = 0x6300;
    r.DS = 0;
    r.ESI = 0;
    interrupt_21(&r);
    out_field_hex("dbcs.status", uint8_t(r.EAX), 2);
    out_far("dbcs.table", uint32_t(r.DS) << 16 | uint16_t(r.ESI));
    out_field_hex("dbcs.first", far::read16(r.DS, uint16_t(r.ESI)), 4);
}

void probe_largest(uint32_t) {
    CpuRegisters r = dos_call(0x4800, 0xFFFF, 0);
    out_result("largest", r);
    out_field_hex("largest.paragraphs", uint16_t(r.EBX), 4);
}

// Also where a program that scans memory upwards from paragraph 0 meets the first
// block whose owner is the PSP right after it: the first program's own block.
void probe_arena(uint32_t) {
    for (uint16_t p = 0; p < ArenaScanEnd; ++p) {
        if (far::read8(p, 0) == 'M' && far::read16(p, 1) == uint16_t(p + 1)) {
            out_field_hex("arena.scan", p, 4);
            break;
        }
    }
    CpuRegisters r = dos_call(0x5200);
    uint16_t block = far::read16(r.ES, uint16_t(r.EBX - 2));
    for (uint16_t n = 0; n < MaxArenaBlocks; ++n) {
        uint8_t signature = far::read8(block, 0);
        if (signature != 'M' && signature != 'Z') return out_field_hex("arena.broken", block, 4);
        char name[9];
        for (uint8_t i = 0; i < 8; ++i) name[i] = char(far::read8(block, uint16_t(8 + i)));
        name[8] = 0;
        out_text("arena=");
        out_hex(block, 4);
        out_text(signature == 'M' ? " M " : " Z ");
        out_hex(far::read16(block, 1), 4);
        out_text(" ");
        out_hex(far::read16(block, 3), 4);
        out_text(" ");
        out_text(name);
        out_end_line();
        if (signature == 'Z') return;
        block = uint16_t(block + far::read16(block, 3) + 1);
    }
}

void probe_vectors(uint32_t) {
    out_far("vector.08", get_vector(0x08));
    out_far("vector.10", get_vector(0x10));
    out_far("vector.60", get_vector(ResidentVector));
}

void probe_stay(uint32_t) {
    resident_previous_vector = get_vector(ResidentVector);
    set_vector(ResidentVector, uint32_t(own_segment()) << 16 | offset_of(reinterpret_cast<void*>(resident_entry)));
    uint16_t paragraphs = uint16_t((offset_of(__bss_end) + 15) / 16);
    out_field_hex("stay.paragraphs", paragraphs, 4);
    dos_call(uint16_t(0x3100 | ResidentExitCode), 0, paragraphs);
}

void probe_find(uint32_t) {
    uint32_t vector = get_vector(ResidentVector);
    out_far("find.vector", vector);
    if ((vector >> 16) == 0) return;
    CpuRegisters r;
    interrupt_60(&r);
    out_field_hex("find.answer", uint16_t(r.EAX), 4);
    out_field_hex("find.segment", uint16_t(r.EBX), 4);
}

// The resident copy is this same program: its saved vector lies at the same offset
// in its segment as in ours.
void probe_remove(uint32_t) {
    uint16_t resident = uint16_t(get_vector(ResidentVector) >> 16);
    CpuRegisters r;
    interrupt_60(&r);
    if (resident == 0 || uint16_t(r.EAX) != ResidentAnswer) return out_text("!probe: nothing resident\r\n");
    uint16_t at = offset_of(&resident_previous_vector);
    set_vector(ResidentVector, uint32_t(far::read16(resident, uint16_t(at + 2))) << 16 | far::read16(resident, at));
    free_block("remove.environment", far::read16(resident, PspEnvironment));
    free_block("remove.program", resident);
}

void probe_exit(uint32_t code) { dos_call(uint16_t(0x4C00 | (code & 0xFF))); }
