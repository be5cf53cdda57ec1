#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumetrix::TextCodec {

// Texts live in memory as UTF-8; files and byte counts are GBK. Characters GBK cannot
// hold are written in their GB18030 form so that nothing is lost.
std::string ToGbk(std::string_view utf8);

// Decodes GBK/GB18030 bytes. A UTF-8 byte-order mark means the rest is UTF-8 (the mark is
// dropped). Bytes that form no character become U+FFFD; decoding never fails.
std::string FromGbk(std::string_view bytes);

// Length of the text in GBK bytes (an ASCII character 1, a Chinese character 2).
std::size_t GbkLength(std::string_view utf8);

// The GBK bytes [start, start + count) of the text (start counted from 0), decoded back to
// UTF-8. Half of a double-byte character cut at either edge shows as one space, so the
// slice keeps its width in bytes.
std::string GbkSlice(std::string_view utf8, std::size_t start, std::size_t count);

// Replaces every lone "\n" by "\r\n" (CR LF already present is kept). Edit boxes hand back
// LF-only text; files are written with CR LF.
std::string ToCrLf(std::string_view text);

// Decoding that keeps every byte: a byte that forms no character (and each byte of a
// character that itself lies in the range below) becomes the private-use character
// U+F700 + byte (U+F780 to U+F7FF), and the matching encoder turns those characters back
// into their bytes. Decoding and then encoding gives the bytes back exactly.
inline constexpr char32_t kFirstByteMark = 0xF780;
std::string FromGbkKeepingBytes(std::string_view bytes);
std::string ToGbkKeepingBytes(std::string_view utf8);
std::string FromUtf8KeepingBytes(std::string_view bytes);
std::string ToUtf8KeepingBytes(std::string_view utf8);

} // namespace lumetrix::TextCodec
