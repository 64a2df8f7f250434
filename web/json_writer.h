#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A small writer of JSON text, enough for the page's views: objects, arrays, numbers,
// booleans and UTF-8 strings.
class TJsonWriter {
public:
    TJsonWriter& begin_object();
    TJsonWriter& end_object();
    TJsonWriter& begin_array();
    TJsonWriter& end_array();
    TJsonWriter& key(std::string_view name);
    TJsonWriter& value(std::string_view text);
    TJsonWriter& value(const char* text) { return value(std::string_view(text)); }
    TJsonWriter& value(int64_t number);
    TJsonWriter& value(int number) { return value(static_cast<int64_t>(number)); }
    TJsonWriter& value(bool flag);
    TJsonWriter& null();

    const std::string& text() const { return text_; }

private:
    void separate();

    std::string text_;
    bool needs_comma_ = false;
};
