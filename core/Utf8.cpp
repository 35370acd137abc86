/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Encoding either replaces an unpaired
 * surrogate or fails on it, as the caller chooses; decoding does not fail and puts U+FFFD where
 * bytes are malformed. Conversion to UTF-16 and the length count share the same decoder, so they
 * agree on malformed text too.
 */
#include "core/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The lead byte's high bits tell the sequence's length, and each following byte carries six bits:
// U+0410 becomes 0xD0 0x90.
void AppendCodePoint(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The text's code points into out; false at the first unpaired surrogate when exact, which
// otherwise becomes U+FFFD.
bool Encode(const std::u16string& text, bool exact, std::string& out) {
    // Appends to out, so callers pass an empty string. A failure leaves the part already encoded
    // in it.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            AppendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            if (exact) return false;
            AppendCodePoint(out, kReplacement);
        } else {
            AppendCodePoint(out, unit);
        }
    }
    return true;
}

// The code point of the sequence at text[i], advancing i past it; U+FFFD and one byte for a
// byte that starts no valid sequence (overlong forms and encoded surrogates included).
char32_t Decode(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    std::size_t extra = 0;
    char32_t c = 0;
    // The smallest code point that needs this many bytes; a smaller result is an overlong form.
    char32_t least = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    // From here on i stands just past the lead byte, and a failure leaves it there, so the bytes
    // after it are decoded afresh: a text cut off as 0xE2 0x82 gives two U+FFFD.
    if (i + extra > text.size()) return kReplacement;
    for (std::size_t k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (next & 0x3F);
    }
    // Needed although the lead was checked: 0xE0 0x80 0x80 comes to 0, below 0x800, and 0xED 0xA0
    // 0x80 comes to the surrogate 0xD800.
    if (c < least || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) return kReplacement;
    i += extra;
    return c;
}

}  // namespace

std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    Encode(text, false, out);
    return out;
}

bool Utf16ToUtf8Exact(const std::u16string& text, std::string& out) {
    // Encoded aside, because a failing Encode leaves partial text that must not reach out.
    std::string bytes;
    if (!Encode(text, true, bytes)) return false;
    out = std::move(bytes);
    return true;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = Decode(text, i);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // The reverse of the pairing in Encode: U+1F600 less 0x10000 is 0xF600, whose upper
            // ten bits give 0xD83D and lower ten 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::size_t Utf16Length(const std::string& text) {
    std::size_t length = 0;
    // Code points from 0x10000 up take a surrogate pair, hence two units.
    for (std::size_t i = 0; i < text.size();) length += Decode(text, i) < 0x10000 ? 1 : 2;
    return length;
}

bool Utf16BytesToUtf8(const std::uint8_t* data, std::size_t size, std::string& out) {
    // Halving the size drops an odd last byte. Zero units within size are kept, so a counted
    // terminator ends up in out as a NUL.
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Joined low byte first, whatever the machine's byte order or the data's alignment: 0x10
        // 0x04 is U+0410.
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    return Utf16ToUtf8Exact(units, out);
}
