#include "qvtune/pattern_session.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "qvtune/centring_steps.h"
#include "qvtune/command_lines.h"
#include "qvtune/pattern_screen.h"
#include "qvtune/pattern_text.h"
#include "qvtune/qvtune.h"
#include "qvtune/scratch.h"
#include "qvtune/settings_save.h"
#include "qvtune/table_timings.h"
#include "qvtune/test_pattern.h"
#include "qvtune/tune_keys.h"
#include "qvtune/tune_report.h"
#include "qvtune/width_steps.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/crtc_timing.h"
#include "timing/vga_pictures.h"
#include "transient/console_print.h"
#include "transient/monitor_option.h"
#include "transient/resident_copy.h"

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
    Placement Saved;  // as the session found them, for Esc
    Placement Settings;
    bool OneMode;  // the arrows move the mode on screen alone
    // The timings the keys have changed, as they were before, for Esc.
    ModeEntry Original[MaxTimings];
    uint16_t OriginalCount;
    uint16_t ChangedCount;
    bool SavedToFile;            // S saved what the screen shows
    const char* SaveProblem;     // why the last S saved nothing, or null
    bool SaveTried;
    PatternScreen Screen;
    TestPattern Pattern;
    char Caption[MaxPatternText];
    char Status[MaxPatternText];
    char Geometry[MaxPatternText];
};

Session session;

// With the same safety as a reconfiguration: the resident block copied out just now,
// so that nothing the resident copy changed since is written back old. Each timing
// replaces its record or the pair of modes of its size.
uint16_t store(const Placement& s, const ModeEntry* timings, uint16_t count) {
    if (copy_out_resident_block(session.ResidentState) == 0) return 0;
    program_state().Block.Options.Picture = s;
    for (uint16_t i = 0; i < count; ++i) put_timing(timings[i]);
    write_block_back(session.ResidentState);
    return 1;
}

void put_everything_back(const Placement& saved) {
    if (copy_out_resident_block(session.ResidentState) == 0) return;
    for (uint16_t i = 0; i < session.OriginalCount; ++i) put_timing(session.Original[i]);
    write_block_back(session.ResidentState);
    store(saved, nullptr, 0);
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
    return pattern_vga_mode(requested) ? requested : NoMode;
}

// The timing the mode on screen is re-timed with, as the resident copy finds it.
TimingRecord timing_on_screen() {
    TimingRecord timing{};
    const ModeEntry* entry = timing_of(session.Mode);
    if (entry) mode_entry_to_timing(timing, *entry);
    if (!entry) find_timing(timing, 0, 0);  // the fallback of a size without a timing
    return timing;
}

uint16_t show(uint16_t mode) {
    PatternScreen& screen = session.Screen;
    if (open_pattern_screen(screen, mode) == 0) return 0;
    make_caption(session.Caption, mode, screen.Width, screen.Height, timing_of(mode));
    TimingRecord timing = timing_on_screen();
    const Placement& s = session.Settings;
    make_status(session.Status, session.OneMode, s, centred_place(timing, s.center_x, s.center_y),
                session.SavedToFile);
    TimingRecord centred = timing;
    center_timing(centred, s.center_x, s.center_y);
    make_geometry(session.Geometry, width_percent(timing), porch_room(centred));
    PatternLines lines{session.Caption, session.Status, session.Geometry};
    test_pattern_layout(session.Pattern, screen.Width, screen.Height, lines,
                        screen.Kind != ScreenKind::Text);
    load_pattern_palette(screen);
    draw_pattern(screen, session.Pattern, lines);
    return 1;
}

void beep() { console_write(Bell, 1); }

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

// A key on one table timing: the arrows move its pulses, + and - change its width. The
// changed timing goes into Changed, the timing as it was into Original the first time.
KeyAction change_timing(const ModeEntry& entry, SyncMove move) {
    const ModeEntry* kept = nullptr;
    for (uint16_t i = 0; i < session.OriginalCount; ++i)
        if (same_timing(session.Original[i], entry)) kept = &session.Original[i];
    TimingRecord timing{}, original{};
    mode_entry_to_timing(timing, entry);
    mode_entry_to_timing(original, kept ? *kept : entry);
    KeyAction action = move.Wider != 0
                           ? step_width(timing, original, move.Wider, monitor_in_force())
                           : step_one_mode(timing, move, session.Settings);
    if (action == KeyAction::Refused || session.ChangedCount == MaxTimings) return action;
    if (!kept && session.OriginalCount < MaxTimings)
        session.Original[session.OriginalCount++] = entry;
    ModeEntry& changed = scratch.Step.Changed[session.ChangedCount++];
    changed = entry;
    copy_timing_fields(changed, timing);
    return KeyAction::Changed;
}

// The key on the mode on screen, and while every mode is tuned, + and - on every other
// timing of the table (each pair of VBE modes and each VGA mode record) as far as each
// can go; refused when the mode on screen cannot.
KeyAction change_timings(SyncMove move) {
    const ModeEntry* on_screen = timing_of(session.Mode);
    if (!on_screen || change_timing(*on_screen, move) == KeyAction::Refused)
        return KeyAction::Refused;
    if (session.OneMode) return KeyAction::Changed;
    for (const ModeEntry& entry : program_state().Block.Modes.Slot) {
        bool pair = entry.ModeNumber != NoMode && entry.ModeNumber >= FirstAddedMode &&
                    entry.BitsPerPixel == EightBits;
        if ((pair || vga_record_entry(entry)) && entry.Width != 0 &&
            !same_timing(entry, *on_screen))
            change_timing(entry, move);
    }
    return KeyAction::Changed;
}

// What Enter prints: the QUORVEL lines that make the resident copy's whole set-up
// from scratch, from its block as it stands now.
void print_autoexec_lines() {
    if (copy_out_resident_block(session.ResidentState) == 0) return;
    print_setup_lines();
}

// S: the placement and each timing the arrows moved, as the resident copy now holds
// them, into QUORVEL.CFG.
uint16_t moved_timing(uint16_t i, TimingRecord& timing) {
    const ModeEntry& original = session.Original[i];
    if (vga_record_entry(original)) {
        mode_entry_to_timing(timing, vga_record(vga_record_of(original.ModeNumber)));
        return original.ModeNumber;
    }
    find_timing(timing, original.Width, original.Height);
    return NoVgaMode;
}

void save_to_file() {
    session.SaveTried = true;
    session.SaveProblem = save_settings(&session.Settings, session.OriginalCount, moved_timing);
    session.SavedToFile = session.SaveProblem == nullptr;
}

// After the text screen is back: what the last S did.
void report_save() {
    if (session.SaveTried) print_save_result(session.SaveProblem);
}

// Why a mode cannot carry the pattern.
int refuse_mode(uint16_t requested) {
    if (requested >= VbeFirstMode && requested < FirstAddedMode)
        console_print("QVTUNE: mode %x is one of the card's own VESA modes, which QUORVEL "
                      "passes on with the card's timing: the pattern places the picture of "
                      "QUORVEL's own modes (QUORVEL -l) and of 03h, 12h, 13h.\n",
                      requested);
    else
        console_print("QVTUNE: mode %x is not one of QUORVEL's modes or 03h, 12h, 13h.\n",
                      requested);
    return TuneBadInput;
}

// One key at a time until one changes what is on screen (the mode is then set again:
// -1) or ends the session (its exit code).
int handle_keys() {
    for (;;) {
        Placement next = session.Settings;
        SyncMove move{};
        session.ChangedCount = 0;
        KeyAction action = apply_tune_key(read_key(), next, move);
        if (action == KeyAction::Move)
            action = session.OneMode || move.Wider != 0
                         ? change_timings(move)
                         : step_all_modes(timing_on_screen(), move, next);
        switch (action) {
        case KeyAction::Changed:
            if (store(next, scratch.Step.Changed, session.ChangedCount) == 0) {
                video_set_mode(TextMode);
                console_print("QVTUNE: the resident QUORVEL is gone.\n");
                return TuneRefused;
            }
            session.Settings = next;
            session.SavedToFile = false;
            return -1;
        case KeyAction::SwitchScope: session.OneMode = !session.OneMode; return -1;
        case KeyAction::NextMode:
        case KeyAction::PreviousMode:
            if (step_mode(action == KeyAction::NextMode ? 1 : -1)) return -1;
            beep();
            break;
        case KeyAction::Refused: beep(); break;
        case KeyAction::Save:
            save_to_file();
            if (session.SavedToFile) return -1;
            beep();
            break;
        case KeyAction::Accept:
            video_set_mode(TextMode);
            report_save();
            print_autoexec_lines();
            return TuneDone;
        case KeyAction::Cancel:
            put_everything_back(session.Saved);
            video_set_mode(TextMode);
            report_save();
            return TuneDone;
        default: break;
        }
    }
}

}  // namespace

int run_test_pattern(uint16_t requested) {
    if (copy_out_resident_block(session.ResidentState) == 0) {
        console_print("No resident QUORVEL found: run QUORVEL first.\n");
        return TuneRefused;
    }
    if (program_state().Block.Options.Enabled == 0) {
        console_print("QVTUNE: the resident QUORVEL's video service is off (QUORVEL -e turned "
                      "it off), so its modes are not offered. Run QUORVEL -e to turn it on.\n");
        return TuneRefused;
    }
    list_added_modes();
    session.Mode = starting_mode(requested);
    if (session.Mode == NoMode) return refuse_mode(requested);
    // Without the hook the card's BIOS sets a VGA mode at its own 31 kHz timing, which
    // nothing QVTUNE moves would change.
    if (pattern_vga_mode(session.Mode) && program_state().Block.Options.VgaHookEnabled == 0) {
        console_print("QVTUNE: mode %x is a VGA mode, and the resident QUORVEL's VGA hook is "
                      "off (QUORVEL -v turned it off), so the card sends it with its own 31 kHz "
                      "timing and there is nothing to place. Run QUORVEL -v to turn it on.\n",
                      session.Mode);
        return TuneRefused;
    }
    session.Saved = program_state().Block.Options.Picture;
    session.Settings = session.Saved;
    session.OneMode = false;
    session.OriginalCount = 0;
    session.SavedToFile = session.SaveTried = false;
    session.SaveProblem = nullptr;
    for (;;) {
        if (show(session.Mode) == 0) {
            put_everything_back(session.Saved);
            video_set_mode(TextMode);
            console_print("QVTUNE: mode %x cannot be set or drawn on.\n", session.Mode);
            return TuneRefused;
        }
        int code = handle_keys();
        if (code >= 0) return code;
    }
}
