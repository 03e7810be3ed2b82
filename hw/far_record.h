// Fields of records that lie in far memory (a program's buffer, another loaded copy,
// the locator before an entry), each read and written at its own width: the record's
// layout decides how many bytes move, so a field that is widened or moved is followed
// wherever it is used.
#pragma once
#include "hw/far_address.h"
#include "hw/platform.h"
#include <cstddef>
#include <cstdint>

// Where a field of type Field lies in far memory.
template <typename Field>
struct FarField {
    FarAddress At;
};

// The `field` of the `Record` at the far address `record`.
#define FAR_FIELD(record, Record, field)                                                           \
    (FarField<decltype(Record::field)>{far_advance((record), uint16_t(offsetof(Record, field)))})

// Keeps a parameter out of template deduction, so that the field alone gives the type.
template <typename T>
struct FieldValue {
    using Type = T;
};

template <typename Field>
Field far_get(FarField<Field> field) {
    if constexpr (sizeof(Field) == 1) {
        return __builtin_bit_cast(Field, far_read8(field.At));
    } else if constexpr (sizeof(Field) == 2) {
        return __builtin_bit_cast(Field, far_read16(field.At));
    } else {
        uint8_t bytes[sizeof(Field)];
        for (uint16_t i = 0; i < sizeof(Field); ++i) bytes[i] = far_read8(far_advance(field.At, i));
        return __builtin_bit_cast(Field, bytes);
    }
}

template <typename Field>
void far_set(FarField<Field> field, typename FieldValue<Field>::Type value) {
    if constexpr (sizeof(Field) == 2)
        far_write16(field.At, __builtin_bit_cast(uint16_t, value));
    else
        copy_to_far(field.At, &value, sizeof(Field));
}
