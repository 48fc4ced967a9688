#include "files/text_writer.h"

#include <charconv>
#include <cstring>

#include "platform/safe_file.h"

TextWriter::TextWriter(plat::SafeFile& file, size_t expectedBytes) : out(file) { out.Reserve(expectedBytes); }

void TextWriter::Flush() {
    if (at != buffer) out.Write(buffer, (size_t)(at - buffer));
    at = buffer;
}

char* TextWriter::LargeInt(char* p, int64_t value) { return std::to_chars(p, p + kLongestInt, value).ptr; }

void TextWriter::Real(float value) {
    Room(kLongestValue);
    // For a finite value this is exactly printf's "%f"; a value that is not
    // finite never reaches a file, as every loader refuses it.
    at = std::to_chars(at, buffer + sizeof buffer, (double)value, std::chars_format::fixed, 6).ptr;
}

void TextWriter::Text(std::string_view text) {
    if (text.empty()) return;   // an empty view may have no bytes at all
    if (text.size() > sizeof buffer) {
        Flush();
        out.Write(text.data(), text.size());
        return;
    }
    Room(text.size());
    std::memcpy(at, text.data(), text.size());
    at += text.size();
}

