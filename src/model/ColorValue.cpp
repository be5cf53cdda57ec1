#include "ColorValue.h"

#include <cstdlib>

namespace lumetrix::ColorValue {

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Upper-case hexadecimal digit value, or -1. Lower case deliberately does not count.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One colour piece of at most two characters. A piece that is exactly two upper-case hex
// digits takes their value; anything else reads its leading decimal digits, or 0.
int PieceValue(std::string_view piece)
{
    if (piece.size() == 2) {
        const int high = HexDigit(piece[0]);
        const int low = HexDigit(piece[1]);
        if (high >= 0 && low >= 0)
            return high * 16 + low;
    }
    int value = 0;
    for (const char c : piece) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Splits off the next character (a whole UTF-8 sequence) from the front of text.
std::string_view TakeCharacter(std::string_view& text)
{
    if (text.empty())
        return {};
    std::size_t length = 1;
    while (length < text.size() && IsContinuation(static_cast<unsigned char>(text[length])))
        ++length;
    const std::string_view head = text.substr(0, length);
    text.remove_prefix(length);
    return head;
}

} // namespace

std::int32_t FromText(std::string_view text)
{
    // Keep the last six characters (UTF-8 sequences count as one character each).
    std::size_t start = text.size();
    for (int kept = 0; kept < 6 && start > 0; ++kept) {
        --start;
        while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start])))
            --start;
    }
    std::string_view rest = text.substr(start);

    std::int32_t channels[3] = {0, 0, 0};
    for (std::int32_t& channel : channels) {
        const std::string_view first = TakeCharacter(rest);
        const std::string_view second = rest.empty() ? std::string_view{} : TakeCharacter(rest);
        if (first.empty()) {
            channel = 0;
        } else if (second.empty()) {
            channel = PieceValue(first);
        } else {
            // Only an all-ASCII piece can be a hex form or start with a digit that matters.
            const std::string_view piece(first.data(), first.size() + second.size());
            channel = PieceValue(piece);
        }
    }
    return channels[0] + 256 * channels[1] + 65536 * channels[2];
}

std::string ToText(std::int32_t value, const NoticeFn& notice)
{
    if (value < 0) {
        if (notice)
            notice(kNegativeColorNotice);
        // -2^31 has no positive twin in 32 bits; its low three bytes are zero either way.
        value = value == INT32_MIN ? 0 : std::abs(value);
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(7, '#');
    const int channels[3] = {Red(value), Green(value), Blue(value)};
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = kDigits[channels[i] >> 4];
        text[2 + 2 * i] = kDigits[channels[i] & 0xF];
    }
    return text;
}

} // namespace lumetrix::ColorValue
