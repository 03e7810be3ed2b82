// Messages that name a limit, put together when compiling from the limit's own
// constant, so that the number a message prints is always the one its check uses.
// LimitText<Text("the picture must be 1 to "), MaxSide> is such a message's text.
#pragma once
#include <cstddef>
#include <cstdint>

// A text of N - 1 characters and its terminating 0, usable as a template argument.
template <size_t N>
struct Text {
    char Chars[N] = {};
    constexpr Text() = default;
    constexpr Text(const char (&text)[N]) {
        for (size_t i = 0; i < N; i++) Chars[i] = text[i];
    }
};

namespace limit_text {

constexpr size_t decimal_digits(int32_t value) {
    size_t digits = value < 0 ? 2 : 1;
    for (; value / 10 != 0; value /= 10) digits++;
    return digits;
}

template <int32_t Value>
constexpr Text<decimal_digits(Value) + 1> decimal() {
    Text<decimal_digits(Value) + 1> text;
    int32_t rest = Value;
    size_t at = decimal_digits(Value);
    do {
        int32_t digit = rest % 10;
        text.Chars[--at] = char('0' + (digit < 0 ? -digit : digit));
        rest /= 10;
    } while (rest != 0);
    if (Value < 0) text.Chars[0] = '-';
    return text;
}

template <size_t... N>
constexpr Text<(N + ... + 1) - sizeof...(N)> joined(const Text<N>&... pieces) {
    Text<(N + ... + 1) - sizeof...(N)> text;
    size_t at = 0;
    (([&] {
         for (size_t i = 0; i + 1 < N; i++) text.Chars[at++] = pieces.Chars[i];
     }()),
     ...);
    return text;
}

// A Text as it is, an integer as its decimal digits.
template <auto Piece>
constexpr auto text_of() {
    if constexpr (requires { Piece.Chars; })
        return Piece;
    else
        return decimal<int32_t(Piece)>();
}

template <auto... Pieces>
inline constexpr auto Stored = joined(text_of<Pieces>()...);

}  // namespace limit_text

// The texts and the whole numbers of Pieces one after the other, as one C string.
template <auto... Pieces>
inline constexpr const char* LimitText = limit_text::Stored<Pieces...>.Chars;
