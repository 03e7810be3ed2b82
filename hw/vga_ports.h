// The VGA's fixed I/O ports, and the register indices and bits the system programs.
#pragma once
#include <cstdint>

// Ports.
constexpr uint16_t AttrIndexPort = 0x3C0;  // index and data writes, by the flip-flop
constexpr uint16_t AttrReadPort = 0x3C1;
constexpr uint16_t MiscWritePort = 0x3C2;
constexpr uint16_t SeqIndexPort = 0x3C4;
constexpr uint16_t SeqDataPort = 0x3C5;
constexpr uint16_t MiscReadPort = 0x3CC;
constexpr uint16_t CrtcColourPort = 0x3D4;
constexpr uint16_t CrtcMonoPort = 0x3B4;
constexpr uint16_t InputStatus1Port = 0x3DA;      // a read resets the attribute flip-flop
constexpr uint16_t InputStatus1MonoPort = 0x3BA;  // the same with monochrome addressing
constexpr uint16_t GraphicsIndexPort = 0x3CE;
constexpr uint16_t GraphicsDataPort = 0x3CF;
constexpr uint16_t DacReadIndexPort = 0x3C7;
constexpr uint16_t DacWriteIndexPort = 0x3C8;
constexpr uint16_t DacDataPort = 0x3C9;  // red, green, blue in turn, 6 bits each

// Input status 1: set while the vertical retrace lasts.
constexpr uint8_t VerticalRetrace = 0x08;

// Attribute index bit that keeps the palette address source on (display enabled).
constexpr uint8_t AttrPaletteSource = 0x20;

// Miscellaneous output bits.
constexpr uint16_t MiscColourBit = 0;    // 1: CRTC at 0x3D4
constexpr uint16_t MiscClockLowBit = 2;  // clock select, bits 2-3
constexpr uint16_t MiscClockHighBit = 3;
constexpr uint8_t MiscClockSelectMask = 0x0C;
constexpr uint8_t MiscClockProgrammable = 0x0C;  // clock select 3: the card's synthesiser
constexpr uint16_t MiscHSyncNegativeBit = 6;
constexpr uint16_t MiscVSyncNegativeBit = 7;

// Sequencer.
constexpr uint8_t SeqClockingMode = 0x01;
constexpr uint8_t SeqMapMask = 0x02;  // the planes a CPU write reaches
constexpr uint8_t AllPlanes = 0x0F;
constexpr uint8_t SeqMemoryMode = 0x04;
constexpr uint16_t SeqEightDotBit = 0;      // 1: 8-dot character clock, 0: 9-dot
constexpr uint16_t SeqHalfDotClockBit = 3;  // 1: dot clock divided by 2

// Graphics controller.
constexpr uint8_t GrSetReset = 0x00;
constexpr uint8_t GrEnableSetReset = 0x01;
constexpr uint8_t GrColourCompare = 0x02;
constexpr uint8_t GrRotate = 0x03;
constexpr uint8_t GrReadMap = 0x04;
constexpr uint8_t GrMode = 0x05;
constexpr uint8_t GrMisc = 0x06;
constexpr uint8_t GrColourDontCare = 0x07;
constexpr uint8_t GrBitMask = 0x08;

// Attribute controller.
constexpr uint8_t AttrModeControl = 0x10;

// CRTC.
constexpr uint8_t CrtcHTotal = 0x00;
constexpr uint8_t CrtcHDispEnd = 0x01;
constexpr uint8_t CrtcHBlankStart = 0x02;
constexpr uint8_t CrtcHBlankEnd = 0x03;
constexpr uint8_t CrtcHSyncStart = 0x04;
constexpr uint8_t CrtcHSyncEnd = 0x05;
constexpr uint8_t CrtcVTotal = 0x06;
constexpr uint8_t CrtcOverflow = 0x07;
constexpr uint8_t CrtcMaxScanLine = 0x09;
constexpr uint8_t CrtcCursorStart = 0x0A;  // the first and last line of the cursor in a row
constexpr uint8_t CrtcCursorEnd = 0x0B;
constexpr uint8_t CrtcVSyncStart = 0x10;
constexpr uint8_t CrtcVSyncEnd = 0x11;
constexpr uint8_t CrtcVDispEnd = 0x12;
constexpr uint8_t CrtcOffset = 0x13;
constexpr uint8_t CrtcUnderline = 0x14;
constexpr uint8_t CrtcVBlankStart = 0x15;
constexpr uint8_t CrtcVBlankEnd = 0x16;
constexpr uint8_t CrtcModeControl = 0x17;
constexpr uint8_t CrtcHorizontalExtension = 0x1A;  // the card's high bits of horizontal values
constexpr uint8_t CrtcVerticalExtension = 0x1B;    // the card's high bits of vertical values

constexpr uint16_t CrtcProtectBit = 7;                // CRTC 0x11: 0x00 to 0x07 write-protected
constexpr uint16_t CrtcDoubleScanBit = 7;             // CRTC 0x09
constexpr uint8_t CrtcCharHeightMask = 0x1F;          // CRTC 0x09 bits 0-4: lines per row minus 1
constexpr uint16_t CrtcVerticalRetraceAccessBit = 7;  // CRTC 0x03: 0x10/0x11 read as retrace
constexpr uint16_t CrtcSyncEnableBit = 7;             // CRTC 0x17: 0 holds both syncs off
constexpr uint8_t HBlankEndLowMask = 0x1F;      // CRTC 0x03 bits 0-4: low bits of the blanking end
constexpr uint8_t HBlankEndMask = 0x3F;         // CRTC 0x03 bits 0-4 and CRTC 0x05 bit 7 as bit 5
constexpr uint8_t HSyncEndMask = 0x1F;          // CRTC 0x05 bits 0-4: low bits of the sync end
constexpr uint8_t VSyncEndMask = 0x0F;          // CRTC 0x11 bits 0-3: low bits of the sync end
constexpr uint8_t VBlankEndMask = 0xFF;         // CRTC 0x16: the whole vertical blanking end
constexpr uint16_t CrtcSkewBit = 5;             // CRTC 0x03 and 0x05 bits 5-6: skew in characters
constexpr uint16_t HSyncEndBlankBit5 = 7;       // CRTC 0x05: bit 5 of the horizontal blanking end
constexpr uint16_t MaxScanVBlankStartBit9 = 5;  // CRTC 0x09
constexpr uint16_t MaxScanLineCompareBit9 = 6;  // CRTC 0x09

// Bits of CRTC 0x07, the overflow register: bit 8 and bit 9 of each vertical value.
constexpr uint16_t OverflowVTotalBit8 = 0;
constexpr uint16_t OverflowVDispEndBit8 = 1;
constexpr uint16_t OverflowVSyncStartBit8 = 2;
constexpr uint16_t OverflowVBlankStartBit8 = 3;
constexpr uint16_t OverflowVTotalBit9 = 5;
constexpr uint16_t OverflowVDispEndBit9 = 6;
constexpr uint16_t OverflowVSyncStartBit9 = 7;

// The card's extension registers: bit 8 (horizontal) or bit 10 (vertical) of each value.
constexpr uint16_t HExtHTotalBit8 = 0;
constexpr uint16_t HExtHDispEndBit8 = 2;
constexpr uint16_t HExtHBlankStartBit8 = 4;
constexpr uint16_t HExtHBlankEndBit6 = 5;
constexpr uint16_t HExtHSyncStartBit8 = 6;
constexpr uint16_t HExtHSyncEndBit5 = 7;
constexpr uint16_t VExtVTotalBit10 = 0;
constexpr uint16_t VExtVDispEndBit10 = 2;
constexpr uint16_t VExtVBlankStartBit10 = 4;
constexpr uint16_t VExtVSyncStartBit10 = 6;

// The two fixed VGA clocks behind clock select 0 and 1, in Hz.
constexpr int32_t VgaClock25 = 25175000;
constexpr int32_t VgaClock28 = 28322000;

// The VGA's memory as real mode reaches it: the graphics window and the text buffer of
// colour addressing.
constexpr uint16_t GraphicsSegment = 0xA000;
constexpr uint16_t TextSegment = 0xB800;
