#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "resident/video_service.h"

namespace {

constexpr uint8_t VerticalRetrace = 0x08;  // input status 1 bit 3

}  // namespace

void wait_vertical_retrace()
{
    // A retrace already in progress may be nearly over: let it end, then catch the
    // start of the next one, so the new display start is latched when this returns.
    while ((port_read8(InputStatus1Port) & VerticalRetrace) != 0) {
    }
    while ((port_read8(InputStatus1Port) & VerticalRetrace) == 0) {
    }
}
