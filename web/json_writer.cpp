/*
 * Appends JSON to one string, with a single flag telling whether the next item needs a comma
 * first. Openers and keys clear it; values and closers set it, so no nesting stack is kept.
 * Callers must balance begin and end calls and put a key before each object member, as nothing
 * checks this.
 */
#include "json_writer.h"

#include <cstdio>

void TJsonWriter::separate()
{
    if (needs_comma_)
        text_ += ',';
    needs_comma_ = true;
}

TJsonWriter& TJsonWriter::begin_object()
{
    separate();
    text_ += '{';
    needs_comma_ = false;
    return *this;
}

TJsonWriter& TJsonWriter::end_object()
{
    text_ += '}';
    needs_comma_ = true;
    return *this;
}

TJsonWriter& TJsonWriter::begin_array()
{
    separate();
    text_ += '[';
    needs_comma_ = false;
    return *this;
}

TJsonWriter& TJsonWriter::end_array()
{
    text_ += ']';
    needs_comma_ = true;
    return *this;
}

TJsonWriter& TJsonWriter::key(std::string_view name)
{
    value(name);
    text_ += ':';
    // Keeps the value that follows from putting a comma after the colon.
    needs_comma_ = false;
    return *this;
}

TJsonWriter& TJsonWriter::value(std::string_view s)
{
    separate();
    text_ += '"';
    for (const char ch : s) {
        // Where char is signed, UTF-8 bytes are negative and would pass the control-character test
        // below.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            text_ += '\\';
            text_ += ch;
        } else if (ch == '\n') {
            text_ += "\\n";
        } else if (ch == '\r') {
            text_ += "\\r";
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text_ += escaped;
        } else {
            text_ += ch;  // UTF-8 passes as it is
        }
    }
    text_ += '"';
    return *this;
}

TJsonWriter& TJsonWriter::value(int64_t number)
{
    separate();
    text_ += std::to_string(number);
    return *this;
}

TJsonWriter& TJsonWriter::value(bool flag)
{
    separate();
    text_ += flag ? "true" : "false";
    return *this;
}

TJsonWriter& TJsonWriter::null()
{
    separate();
    text_ += "null";
    return *this;
}
