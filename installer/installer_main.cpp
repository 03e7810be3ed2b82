#include "installer/installer_main.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/voodoo.h"
#include "installer/memory_chain.h"
#include "installer/residency.h"
#include "resident/mode_table.h"
#include "transient/console_print.h"
#include "transient/multiplex_client.h"
#include "transient/resident_copy.h"
#include <cstdint>

namespace {

bool vesa_bios_present() {
    VbeInfoBlock& info = vbe_info_buffer();
    if (vbe_controller_info(info) != VbeSuccess) return false;
    const char* signature = info.VbeSignature;
    return signature[0] == 'V' && signature[1] == 'E' && signature[2] == 'S' && signature[3] == 'A';
}

// A copy that neither leads to (an AMIS program took INT 2Dh without passing calls on,
// and another program hooked INT 10h after it) still holds its block of memory: a
// second copy installed over it would hook in front of a copy with its own mode table.
uint16_t refuse_unreachable_copy() {
    FarAddress copy = find_copy_in_chain();
    if (far_is_null(copy)) return 0;
    console_print("Quorvel is already resident at %p, but neither INT 2Dh nor INT 10h leads "
                  "to it: not installed again.\n",
                  copy);
    return 1;
}

}  // namespace

int installer_main(int argc, const char* const* argv) {
    read_dbcs_table();
    if (!vesa_bios_present()) return 0;
    if (voodoo_detect() == 0) {
        console_print("%s", voodoo_not_found_message());
        return 0;
    }
    mode_table_init();
    uint16_t count = argc > 1 ? uint16_t(argc - 1) : 0;
    const char* const* words = argv + 1;
    // A copy answers on the multiplex interrupt wherever other programs have hooked
    // INT 10h since. One that does not answer (it found no free number, or a program
    // took INT 2Dh without chaining) is still found while it is on top of INT 10h. A
    // copy that answers, or a handler at our entry's offset, without a block this
    // build can read is refused rather than installed over.
    MultiplexScan scan = multiplex_scan();
    FarAddress resident_state;
    if (find_resident_copy(scan, resident_state) != 0)
        serve_resident_copy(resident_state, count, words);
    else if (scan.CopySegment != 0 || get_vector(VideoVector).Offset == video_entry_address().Offset)
        refuse_resident_copy();
    else if (refuse_unreachable_copy() == 0)
        install(count, words, scan);
    return 0;
}
