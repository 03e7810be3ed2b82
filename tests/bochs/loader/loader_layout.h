// Where things lie on the loader's 1.44 MB floppy image and in the PC's memory.
// Shared by the boot sector, the real-mode loader, its linker script and the host
// tool that assembles the image, so that all of them agree byte for byte.
#pragma once

#define DISK_SECTORS_PER_TRACK 18
#define DISK_HEADS 2
// Sector 0 is the boot sector; the kernel follows it and is loaded whole.
#define DISK_KERNEL_FIRST_SECTOR 1
#define DISK_KERNEL_SECTORS 40
#define DISK_KERNEL_SEGMENT 0x0060
// The kernel, its data and stacks end below the first memory control block.
#define ARENA_FIRST_SEGMENT 0x0600

#ifndef __ASSEMBLER__
#include <cstdint>

namespace disk {

constexpr uint16_t SectorBytes = 512;
constexpr uint16_t SectorsPerTrack = DISK_SECTORS_PER_TRACK;
constexpr uint16_t Heads = DISK_HEADS;
constexpr uint16_t TotalSectors = 2880;

constexpr uint16_t KernelFirstSector = DISK_KERNEL_FIRST_SECTOR;
constexpr uint16_t KernelSectors = DISK_KERNEL_SECTORS;

// One sector of file entries, then the files, each from a sector boundary on.
constexpr uint16_t CatalogueSector = KernelFirstSector + KernelSectors;
constexpr uint16_t FirstFileSector = CatalogueSector + 1;

constexpr uint16_t FileNameBytes = 12;
struct __attribute__((packed)) CatalogueEntry {
    char Name[FileNameBytes];  // upper case, NUL padded; an empty name ends the list
    uint16_t FirstSector;
    uint16_t Reserved;
    uint32_t Size;  // bytes
    uint8_t Padding[12];
};
static_assert(sizeof(CatalogueEntry) == 32, "sixteen entries fill the catalogue sector");
constexpr uint16_t CatalogueEntries = SectorBytes / sizeof(CatalogueEntry);

// The command lines run in order, one a line, and the keys that character input
// answers with, one byte each.
constexpr const char* CommandListName = "AUTOEXEC";
constexpr const char* KeyScriptName = "KEYS";

}  // namespace disk
#endif
