#include "harness/floppy_image.h"
#include "loader/loader_layout.h"
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bochs {

std::vector<uint8_t> read_binary(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> floppy_image(const std::vector<uint8_t>& boot_sector,
                                  const std::vector<uint8_t>& kernel,
                                  const std::vector<FloppyFile>& files) {
    std::vector<uint8_t> image(size_t(disk::TotalSectors) * disk::SectorBytes, 0);
    auto at = [&](uint32_t sector) {
        return image.begin() + ptrdiff_t(sector) * disk::SectorBytes;
    };
    if (boot_sector.size() != disk::SectorBytes)
        throw std::runtime_error("the boot sector is not one sector");
    if (kernel.size() > size_t(disk::KernelSectors) * disk::SectorBytes)
        throw std::runtime_error("the kernel is larger than its sectors");
    if (files.size() > disk::CatalogueEntries)
        throw std::runtime_error("too many files for the catalogue");
    std::copy(boot_sector.begin(), boot_sector.end(), at(0));
    std::copy(kernel.begin(), kernel.end(), at(disk::KernelFirstSector));

    std::vector<disk::CatalogueEntry> catalogue(disk::CatalogueEntries);
    std::memset(catalogue.data(), 0, catalogue.size() * sizeof(disk::CatalogueEntry));
    uint32_t sector = disk::FirstFileSector;
    for (size_t i = 0; i < files.size(); ++i) {
        const FloppyFile& file = files[i];
        if (file.Name.empty() || file.Name.size() > disk::FileNameBytes)
            throw std::runtime_error("bad file name: " + file.Name);
        uint32_t sectors =
            uint32_t((file.Bytes.size() + disk::SectorBytes - 1) / disk::SectorBytes);
        if (sector + sectors > disk::TotalSectors)
            throw std::runtime_error("the files do not fit the disk");
        disk::CatalogueEntry& entry = catalogue[i];
        for (size_t c = 0; c < file.Name.size(); ++c)
            entry.Name[c] = char(std::toupper(uint8_t(file.Name[c])));
        entry.FirstSector = uint16_t(sector);
        entry.Size = uint32_t(file.Bytes.size());
        std::copy(file.Bytes.begin(), file.Bytes.end(), at(sector));
        sector += sectors;
    }
    std::memcpy(&*at(disk::CatalogueSector), catalogue.data(), disk::SectorBytes);
    return image;
}

}  // namespace bochs
