// The boot floppy through the BIOS disk service: sectors, the catalogue, whole files.
#pragma once
#include "loader_layout.h"
#include <cstdint>

void floppy_init(uint8_t drive);
// Finds a file by its name (compared without regard to case).
bool floppy_find(const char* name, disk::CatalogueEntry& entry);
// Copies the file to segment:offset; false when a sector cannot be read.
bool floppy_load(const disk::CatalogueEntry& entry, uint16_t segment, uint16_t offset);
