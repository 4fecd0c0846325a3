#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Writes compact JSON straight into a text, without building a tree first. It places the commas; that the calls make
/// up one well-formed value is the caller's business.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    /// The name of the object member whose value comes next.
    void Key(std::string_view name);

    void Bool(bool value);
    void Int(int value);
    /// The shortest decimal that reads back as the same float; null for infinities and NaN, which JSON lacks.
    void Float(float value);
    /// `value` is UTF-8.
    void String(std::string_view value);

    std::string Take() && { return std::move(text); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();

    std::string text;
    bool afterValue = false;
};

} // namespace engine
