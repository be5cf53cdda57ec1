#include "TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <optional>
#include <stdexcept>
#include <utility>

namespace lumetrix::TextCodec {

namespace {

// One iconv conversion descriptor, reset before each use. The program is single-threaded
// in its text handling; a thread_local keeps tests that use threads safe anyway.
class Converter final {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between UTF-8 and GB18030");
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible; returns false at the first unconvertible or invalid
    // sequence, leaving in/inLeft there.
    bool Run(const char*& in, std::size_t& inLeft, std::string& out)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[512];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG)
                    continue;
                return false;
            }
        }
        return true;
    }

private:
    iconv_t m_cd;
};

Converter& Utf8ToGb18030()
{
    thread_local Converter converter("GB18030", "UTF-8");
    return converter;
}
Converter& Gb18030ToUtf8()
{
    thread_local Converter converter("UTF-8", "GB18030");
    return converter;
}

std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

bool IsAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// U+F780 + (byte - 0x80) in UTF-8: EF 9E 80 .. EF 9F BF.
void AppendByteMark(std::string& out, unsigned char byte)
{
    const unsigned cp = 0xF700U + byte;
    out += static_cast<char>(0xE0U | (cp >> 12U));
    out += static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU));
    out += static_cast<char>(0x80U | (cp & 0x3FU));
}

// The byte a mark at text[i] stands for, if one stands there.
std::optional<char> ByteMarkAt(std::string_view text, std::size_t i)
{
    if (i + 3 > text.size() || text[i] != '\xEF')
        return std::nullopt;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    const auto third = static_cast<unsigned char>(text[i + 2]);
    if ((second != 0x9E && second != 0x9F) || (third & 0xC0U) != 0x80)
        return std::nullopt;
    return static_cast<char>(0x80U | ((second & 1U) << 6U) | (third & 0x3FU));
}

// The length of the well-formed UTF-8 character at bytes[i], or 0 where none starts.
std::size_t Utf8CharacterAt(std::string_view bytes, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80)
        return 1;
    const std::size_t length = Utf8SequenceLength(lead);
    if (length == 1 || i + length > bytes.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
            return 0;
    }
    // No overlong forms, surrogates or values past U+10FFFF.
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    const bool outOfRange = lead == 0xC0 || lead == 0xC1 || (lead == 0xE0 && second < 0xA0) ||
                            (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
                            (lead == 0xF4 && second >= 0x90) || lead > 0xF4;
    return outOfRange ? 0 : length;
}

// What a byte that starts no character becomes when UTF-8 is read.
enum class LooseByte {
    Replaced, // U+FFFD
    Kept,     // its mark; a mark character among the bytes is then loose bytes too, so
              // that it is written back as those bytes
};

// The UTF-8 text of the bytes, each well-formed character copied.
std::string DecodeUtf8(std::string_view bytes, LooseByte loose)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = Utf8CharacterAt(bytes, i);
        if (length > 0 && !(loose == LooseByte::Kept && ByteMarkAt(bytes, i))) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            if (loose == LooseByte::Kept)
                AppendByteMark(out, static_cast<unsigned char>(bytes[i]));
            else
                out += kReplacement;
            ++i;
        }
    }
    return out;
}

} // namespace

std::string ToGbk(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    // GB18030 writes every GBK character with the GBK bytes and gives the others their
    // four-byte form, so one converter serves both.
    std::string out;
    out.reserve(utf8.size());
    const char* in = utf8.data();
    std::size_t left = utf8.size();
    while (!Utf8ToGb18030().Run(in, left, out)) {
        const std::size_t length =
            std::min(Utf8SequenceLength(static_cast<unsigned char>(*in)), left);
        out += '?'; // not UTF-8 at all
        in += length;
        left -= length;
    }
    return out;
}

std::string FromGbk(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return DecodeUtf8(bytes.substr(3), LooseByte::Replaced);
    if (IsAscii(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    while (!Gb18030ToUtf8().Run(in, left, out)) {
        out += kReplacement;
        ++in;
        --left;
    }
    return out;
}

std::size_t GbkLength(std::string_view utf8)
{
    if (IsAscii(utf8))
        return utf8.size();
    return ToGbk(utf8).size();
}

std::string GbkSlice(std::string_view utf8, std::size_t start, std::size_t count)
{
    const std::string gbk = ToGbk(utf8);
    std::string out;
    std::size_t pos = 0;
    const std::size_t end = std::min(gbk.size(), start + count);
    // Walk whole characters so that a cut lead or trail byte is recognised.
    while (pos < gbk.size() && pos < end) {
        const auto lead = static_cast<unsigned char>(gbk[pos]);
        std::size_t length = 1;
        if (lead >= 0x81 && pos + 1 < gbk.size()) {
            const auto second = static_cast<unsigned char>(gbk[pos + 1]);
            length = (second >= 0x30 && second <= 0x39) ? 4 : 2;
        }
        const std::size_t charEnd = std::min(pos + length, gbk.size());
        if (charEnd <= start) {
            pos = charEnd;
            continue;
        }
        if (pos >= start && charEnd <= end) {
            out += FromGbk(std::string_view(gbk).substr(pos, charEnd - pos));
        } else {
            // Cut at an edge: keep one blank per byte inside the window.
            const std::size_t inside = std::min(charEnd, end) - std::max(pos, start);
            out.append(inside, ' ');
        }
        pos = charEnd;
    }
    return out;
}

std::string ToCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

namespace {

void AppendByteMarks(std::string& out, std::string_view bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else
            AppendByteMark(out, byte);
    }
}

bool HasByteMark(std::string_view text)
{
    for (std::size_t i = text.find('\xEF'); i != std::string_view::npos;
         i = text.find('\xEF', i + 1)) {
        if (ByteMarkAt(text, i))
            return true;
    }
    return false;
}

// Encodes text piece by piece: marks become their bytes, the rest goes through encode.
template <typename Encode> std::string Unmark(std::string_view text, Encode encode)
{
    std::string out;
    std::size_t piece = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto byte = ByteMarkAt(text, i)) {
            out += encode(text.substr(piece, i - piece));
            out += *byte;
            i += 2;
            piece = i + 1;
        }
    }
    out += encode(text.substr(piece));
    return out;
}

// One GB18030 character at bytes[i] decoded, or nothing when the bytes there form none.
std::optional<std::pair<std::string, std::size_t>> OneGbCharacter(std::string_view bytes,
                                                                  std::size_t i)
{
    for (const std::size_t length : {std::size_t{2}, std::size_t{4}}) {
        if (i + length > bytes.size())
            break;
        std::string out;
        const char* in = bytes.data() + i;
        std::size_t left = length;
        if (Gb18030ToUtf8().Run(in, left, out))
            return std::make_pair(std::move(out), length);
    }
    return std::nullopt;
}

// The careful way: character by character, each checked to encode back to its own bytes.
std::string FromGbkByCharacter(std::string_view bytes)
{
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            out += bytes[i++];
            continue;
        }
        const auto character = OneGbCharacter(bytes, i);
        const bool roundTrips =
            character && ToGbk(character->first) == bytes.substr(i, character->second);
        if (roundTrips && !HasByteMark(character->first)) {
            out += character->first;
            i += character->second;
        } else if (roundTrips) {
            AppendByteMarks(out, bytes.substr(i, character->second));
            i += character->second;
        } else {
            AppendByteMark(out, byte);
            ++i;
        }
    }
    return out;
}

} // namespace

std::string FromGbkKeepingBytes(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::string(bytes);
    // The fast way first: a whole decode that encodes back to the same bytes is right.
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    if (Gb18030ToUtf8().Run(in, left, out) && !HasByteMark(out) && ToGbk(out) == bytes)
        return out;
    return FromGbkByCharacter(bytes);
}

std::string ToGbkKeepingBytes(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    return Unmark(utf8, [](std::string_view piece) { return ToGbk(piece); });
}

std::string FromUtf8KeepingBytes(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::string(bytes);
    return DecodeUtf8(bytes, LooseByte::Kept);
}

std::string ToUtf8KeepingBytes(std::string_view utf8)
{
    return Unmark(utf8, [](std::string_view piece) { return std::string(piece); });
}

} // namespace lumetrix::TextCodec
