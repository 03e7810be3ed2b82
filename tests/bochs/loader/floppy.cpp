#include "floppy.h"
#include "far_memory.h"

namespace {

constexpr uint8_t ReadTries = 3;

uint8_t boot_drive;
// Sectors are read here first: it lies in the loader's segment, below 64 KB, so a
// read never crosses a DMA boundary, whatever the destination.
uint8_t bounce[disk::SectorBytes];

bool bios_read(uint16_t lba) {
    uint16_t track = lba / disk::SectorsPerTrack;
    uint8_t sector = uint8_t(lba % disk::SectorsPerTrack + 1);
    uint8_t head = uint8_t(track % disk::Heads);
    uint8_t cylinder = uint8_t(track / disk::Heads);
    uint16_t cx = uint16_t(cylinder << 8 | sector);
    uint16_t dx = uint16_t(head << 8 | boot_drive);
    uint16_t ax = 0x0201;  // read one sector
    uint8_t* buffer = bounce;
    uint8_t failed;
    asm volatile("int $0x13\n\tsetc %0"
                 : "=qm"(failed), "+a"(ax), "+b"(buffer), "+c"(cx), "+d"(dx)
                 :
                 : "memory", "cc");
    return !failed;
}

void bios_reset() {
    uint16_t ax = 0;
    uint16_t dx = boot_drive;
    asm volatile("int $0x13" : "+a"(ax), "+d"(dx) : : "memory", "cc");
}

bool read_sector(uint16_t lba) {
    for (uint8_t i = 0; i < ReadTries; ++i) {
        if (bios_read(lba)) return true;
        bios_reset();
    }
    return false;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool same_name(const char* a, const char* b) {
    for (uint16_t i = 0; i < disk::FileNameBytes; ++i) {
        if (upper(a[i]) != upper(b[i])) return false;
        if (a[i] == 0) return true;
    }
    return b[disk::FileNameBytes] == 0;
}

}  // namespace

void floppy_init(uint8_t drive) { boot_drive = drive; }

bool floppy_find(const char* name, disk::CatalogueEntry& entry) {
    if (!read_sector(disk::CatalogueSector)) return false;
    const auto* entries = reinterpret_cast<const disk::CatalogueEntry*>(bounce);
    for (uint16_t i = 0; i < disk::CatalogueEntries && entries[i].Name[0]; ++i) {
        if (same_name(entries[i].Name, name)) {
            entry = entries[i];
            return true;
        }
    }
    return false;
}

bool floppy_load(const disk::CatalogueEntry& entry, uint16_t segment, uint16_t offset) {
    uint32_t left = entry.Size;
    for (uint16_t lba = entry.FirstSector; left > 0; ++lba) {
        if (!read_sector(lba)) return false;
        uint16_t count = left < disk::SectorBytes ? uint16_t(left) : disk::SectorBytes;
        far::copy_out(segment, offset, bounce, count);
        offset = uint16_t(offset + count);
        left -= count;
    }
    return true;
}
