#include "qvtune/pattern_session.h"
#include "hw/platform.h"
#include "installer/console_print.h"
#include "installer/residency.h"
#include "qvtune/find_resident_copy.h"
#include "qvtune/pattern_screen.h"
#include "qvtune/qvtune.h"
#include "qvtune/test_pattern.h"
#include "qvtune/tune_keys.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"

namespace {

constexpr char Bell[] = "\a";
constexpr uint8_t EightBits = 8;
constexpr int16_t NoPosition = -1;

struct Session {
    FarAddress ResidentState;
    uint16_t Modes[ModeSlots];  // the added modes of the resident copy's list
    int16_t ModeCount;
    int16_t Position;  // in Modes, NoPosition for a VGA mode
    uint16_t Mode;
    Placement Settings;
    PatternScreen Screen;
    TestPattern Pattern;
    char Caption[MaxCaption];
};

Session session;

// With the same safety as a reconfiguration: the resident block copied out just now,
// so that nothing the resident copy changed since is written back old.
uint16_t store_settings(const Placement& s) {
    if (copy_out_resident_block(session.ResidentState) == 0) return 0;
    program_state().Block.Options.Picture = s;
    write_block_back(session.ResidentState);
    return 1;
}

void list_added_modes() {
    const ModeTable& table = program_state().Block.Modes;
    session.ModeCount = 0;
    for (uint16_t slot = 0; slot < ModeSlots; ++slot) {
        uint16_t number = table.Slot[slot].ModeNumber;
        if (number != NoMode && number >= FirstAddedMode)
            session.Modes[session.ModeCount++] = number;
    }
}

// The picture size whose timing the resident copy gives each VGA mode of the pattern
// (mode 13h by the Mode X re-timing of its 320x200 registers).
struct VgaRetiming {
    uint16_t Mode;
    int16_t Width, Height;
};
constexpr VgaRetiming VgaRetimings[] = {
    {TextMode, 640, 200}, {PlanarMode, 640, 480}, {PackedVgaMode, 320, 200}};

const VgaRetiming* vga_retiming(uint16_t mode) {
    for (const VgaRetiming& r : VgaRetimings)
        if (r.Mode == mode) return &r;
    return nullptr;
}

bool vga_mode(uint16_t mode) { return vga_retiming(mode) != nullptr; }

// The mode to start with, NoMode when the request is none of the pattern's modes.
uint16_t starting_mode(uint16_t requested) {
    const ModeTable& table = program_state().Block.Modes;
    session.Position = NoPosition;
    for (int16_t i = 0; i < session.ModeCount; ++i) {
        uint16_t number = session.Modes[i];
        const ModeEntry& entry = table.Slot[number - FirstAddedMode];
        if (requested == number || (requested == NoMode && entry.BitsPerPixel == EightBits)) {
            session.Position = i;
            return number;
        }
    }
    return vga_mode(requested) ? requested : NoMode;
}

// The timing the resident copy gives the mode: its own entry, or for a VGA mode the
// entry of the picture size it is re-timed to.
const ModeEntry* timing_of(uint16_t mode) {
    const ModeTable& table = program_state().Block.Modes;
    const VgaRetiming* vga = vga_retiming(mode);
    for (uint16_t slot = 0; slot < ModeSlots; ++slot) {
        const ModeEntry& entry = table.Slot[slot];
        if (entry.ModeNumber == NoMode || entry.ModeNumber < FirstAddedMode) continue;
        if (vga ? entry.Width == vga->Width && entry.Height == vga->Height
                : entry.ModeNumber == mode)
            return &entry;
    }
    return nullptr;
}

char* append(char* at, const char* text) {
    while (*text != '\0') *at++ = *text++;
    return at;
}

char* append_number(char* at, uint32_t value, uint8_t base, uint8_t min_digits) {
    char digits[10];
    uint8_t count = 0;
    do {
        uint8_t digit = uint8_t(value % base);
        digits[count++] = char(digit < 10 ? '0' + digit : 'A' + digit - 10);
        value /= base;
    } while (value != 0 || count < min_digits);
    while (count > 0) *at++ = digits[--count];
    return at;
}

// "122 640X200 15780HZ 60.00HZ": the mode in hexadecimal, the size, the frequencies
// of the mode's table timing.
void make_caption(uint16_t mode, int16_t width, int16_t height) {
    char* at = append_number(session.Caption, mode, 16, 2);
    at = append(at, " ");
    at = append_number(at, uint16_t(width), 10, 1);
    at = append(at, "X");
    at = append_number(at, uint16_t(height), 10, 1);
    if (const ModeEntry* entry = timing_of(mode)) {
        at = append(at, " ");
        at = append_number(at, uint32_t(entry->HorzHZ), 10, 1);
        at = append(at, "HZ ");
        at = append_number(at, uint32_t(entry->VertHZ) / 100, 10, 1);
        at = append(at, ".");
        at = append_number(at, uint32_t(entry->VertHZ) % 100, 10, 2);
        at = append(at, "HZ");
    }
    *at = '\0';
}

uint16_t show(uint16_t mode) {
    PatternScreen& screen = session.Screen;
    if (open_pattern_screen(screen, mode) == 0) return 0;
    make_caption(mode, screen.Width, screen.Height);
    test_pattern_layout(session.Pattern, screen.Width, screen.Height, session.Caption,
                        screen.Kind != ScreenKind::Text);
    load_pattern_palette(screen);
    draw_pattern(screen, session.Pattern, session.Caption);
    return 1;
}

void beep() { console_write(Bell, 1); }

void print_autoexec_line(const Placement& s) {
    console_print("QUORVEL -x%d -y%d", int(s.center_x), int(s.center_y));
    if (s.HorizontalSyncDelay != 0) console_print(" -1%d", int(s.HorizontalSyncDelay));
    if (s.HorizontalDispDelay != 0) console_print(" -2%d", int(s.HorizontalDispDelay));
    console_print("\n");
}

// The next mode of the list in a direction, or false at its end.
bool step_mode(int16_t direction) {
    int16_t next = session.Position == NoPosition
                       ? (direction > 0 ? 0 : int16_t(session.ModeCount - 1))
                       : int16_t(session.Position + direction);
    if (next < 0 || next >= session.ModeCount) return false;
    session.Position = next;
    session.Mode = session.Modes[next];
    return true;
}

}  // namespace

int run_test_pattern(uint16_t requested) {
    if (copy_out_resident_block(session.ResidentState) == 0) {
        console_print("No resident QUORVEL found: run QUORVEL first.\n");
        return TuneRefused;
    }
    list_added_modes();
    session.Mode = starting_mode(requested);
    if (session.Mode == NoMode) {
        console_print("QVTUNE: mode %x is not one of QUORVEL's modes or 03h, 12h, 13h.\n",
                      requested);
        return TuneBadInput;
    }
    const Placement saved = program_state().Block.Options.Picture;
    session.Settings = saved;
    for (;;) {
        if (show(session.Mode) == 0) {
            store_settings(saved);
            video_set_mode(TextMode);
            console_print("QVTUNE: mode %x cannot be set or drawn on.\n", session.Mode);
            return TuneRefused;
        }
        // Keys that change nothing are read until one does, so the picture is set again
        // only when it moves.
        for (bool redraw = false; !redraw;) {
            Placement next = session.Settings;
            KeyAction action = apply_tune_key(read_key(), next);
            switch (action) {
            case KeyAction::Changed:
                if (store_settings(next) == 0) {
                    video_set_mode(TextMode);
                    console_print("QVTUNE: the resident QUORVEL is gone.\n");
                    return TuneRefused;
                }
                session.Settings = next;
                redraw = true;
                break;
            case KeyAction::NextMode:
            case KeyAction::PreviousMode:
                if (step_mode(action == KeyAction::NextMode ? 1 : -1))
                    redraw = true;
                else
                    beep();
                break;
            case KeyAction::Refused: beep(); break;
            case KeyAction::Accept:
                video_set_mode(TextMode);
                print_autoexec_line(session.Settings);
                return TuneDone;
            case KeyAction::Cancel:
                store_settings(saved);
                video_set_mode(TextMode);
                return TuneDone;
            case KeyAction::Ignored: break;
            }
        }
    }
}
