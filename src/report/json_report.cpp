/*
 * Writes a cable as one JSON object on one line, whether it was solved or could not be read. Both
 * forms take the input keys from the same table and the result keys from ResultColumnNames, so
 * under the same options they have the same keys in the same order. Numbers get a "." whatever the
 * user typed, and texts pass through JsonString.
 */
#include "report/json_report.h"

#include "number/text_to_number.h"
#include "report/number_texts.h"
#include "report/result_columns.h"

#include <array>
#include <cstdio>

namespace pairfield {

namespace {

// The inputs' members, their values as typed; null for one that is not given and stands for
// nothing else (a thick sheath has no thickness).
std::string InputMembers(const CableTexts& texts, const StudyOptions& options, const NumberStyle& style)
{
    // Each member ends in a comma, which is right only because the result members always follow.
    std::string members;
    for (const CableInput& input : CableInputTable()) {
        if (!InputWritten(input, options))
            continue;
        const std::string text = texts.TextOrAbsent(input.id);
        // Every one was read when the cable was, so every one reads again.
        members += "\"" + std::string(input.column) + "\": " +
                   (text.empty() ? "null"
                                 : FullPrecision(static_cast<double>(TextToNumber(text, style.decimalSeparator)),
                                                 NumberStyle())) +
                   ", ";
    }
    return members;
}

// A number must be finite, as JSON has no infinity or NaN; ResultColumnValues leaves such a value
// empty. The style serves only to find the separator in the window's text.
std::string JsonValue(const ColumnValue& value, const NumberStyle& style)
{
    switch (value.kind) {
    case ColumnValue::Kind::Empty: return "null";
    case ColumnValue::Kind::Number: return FullPrecision(value.number, NumberStyle());
    case ColumnValue::Kind::WindowText: {
        std::string number = value.text; // the window's notation is JSON's, but for its separator
        const std::size_t at = number.find(style.decimalSeparator);
        if (at != std::string::npos)
            number.replace(at, style.decimalSeparator.size(), ".");
        return number;
    }
    case ColumnValue::Kind::Text: return JsonString(value.text);
    }
    return "null";
}

// The length of the UTF-8 sequence at text[i], or 0 when none begins there.
std::size_t SequenceAt(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin overlong forms,
    // and those from 0xF5 on would pass U+10FFFF, so none of them may lead.
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // This comes before the bytes after the lead are read, so that a sequence cut off by the end
    // of the text is not read past it.
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and values beyond U+10FFFF are no UTF-8.
    if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) > 0x9F) ||
        (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) > 0x8F))
        return 0;
    return length;
}

// Names and values are matched by position alone, so the values must have been built with the same
// options.
std::string ResultMembers(const std::vector<ColumnValue>& values, const StudyOptions& options, const NumberStyle& style)
{
    const std::vector<std::string> names = ResultColumnNames(options);
    std::string members;
    for (std::size_t k = 0; k < names.size(); ++k)
        members += "\"" + names[k] + "\": " + JsonValue(values[k], style) + (k + 1 < names.size() ? ", " : "");
    return members;
}

} // namespace

std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceAt(text, i);
        if (length == 0) {
            json += "\\ufffd";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json.append(text, i, length);
        }
        i += length;
    }
    return json + "\"";
}

std::string FormatJson(const CableTexts& texts, const CableSolution& solution, const StudyOptions& options,
                       const NumberStyle& style)
{
    return "{" + InputMembers(texts, options, style) +
           ResultMembers(ResultColumnValues(solution, options, style), options, style) + "}\n";
}

std::string FormatUnsolvedJson(const std::string& error, const StudyOptions& options)
{
    std::string json = "{";
    for (const CableInput& input : CableInputTable())
        if (InputWritten(input, options))
            json += "\"" + std::string(input.column) + "\": null, ";
    // The default style will do, as these values are only empty ones and the error's text.
    return json + ResultMembers(UnsolvedColumnValues(error, options), options, NumberStyle()) + "}\n";
}

} // namespace pairfield
