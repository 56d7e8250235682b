/*
 * Builds the help and version texts as strings; printing them is left to the caller. The help
 * joins translated blocks laid out by hand with entries made from CableInputTable, which Paragraph
 * wraps to the line width. An input added to the table therefore shows up among the arguments or
 * options, the CSV columns and the sweep names by itself, as long as ValueName has a fitting word
 * for its unit. Widths are counted in characters, so that translated words and symbols such as εr
 * keep the columns straight.
 */
#include "cli/usage_text.h"

#include "cable/cable_inputs.h"
#include "cable/command_text.h"

namespace pairfield {

namespace {

// The hand-laid blocks in UsageText indent their continuation lines by 21 spaces as well, so
// kIndent cannot change without them.
constexpr std::size_t kWidth = 80;
constexpr std::size_t kIndent = 21; // where an option's words begin

// Counts the bytes that are not UTF-8 continuation bytes (10 in the top bits): "εr" has three
// bytes and counts as 2.
std::size_t Characters(const std::string& text)
{
    std::size_t count = 0;
    for (const unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// The words laid into lines of at most kWidth characters, the first after `lead`, the others
// indented by kIndent; a lead too long for the words to follow it has them on the next line.
std::string Paragraph(const std::string& lead, const std::string& words)
{
    std::string text = lead;
    std::size_t column = Characters(lead);
    // At least one space must part the lead from the words: a lead of 20 characters still shares
    // its line, one of 21 does not. The lead of --sweep, with 28, stands alone.
    if (column + 1 > kIndent) {
        text += "\n";
        column = 0;
    }
    std::size_t at = 0;
    bool first = true;
    while (at < words.size()) {
        // The last word has no space after it, so it ends with the text, and `at` then passes the
        // size and ends the loop. A newline among the words would count as a character without
        // resetting the column, so the words must come as one line.
        const std::size_t end = std::min(words.find(' ', at), words.size());
        const std::string word = words.substr(at, end - at);
        at = end + 1;
        // The 1 is the space before the word: at column 74 a word of 5 characters still fits, one
        // of 6 wraps. The first word is exempt, as a break before it would part it from its lead
        // or leave an empty line. A word of more than 59 characters overruns the width even on a
        // line of its own.
        if (!first && column + 1 + Characters(word) > kWidth) {
            text += "\n";
            column = 0;
        }
        // After a break or a short lead the gap is filled up to kIndent; beyond that, one space
        // parts two words.
        if (column < kIndent) {
            text += std::string(kIndent - column, ' ');
            column = kIndent;
        } else {
            text += " ";
            ++column;
        }
        text += word;
        column += Characters(word);
        first = false;
    }
    return text + "\n";
}

// A text marked for translation elsewhere (QT_TRANSLATE_NOOP), in the user's language.
std::string Translated(const char* text)
{
    // Qt's extraction of texts sees only literals, not this variable, so a description that is not
    // marked where it is written would appear here untranslated.
    return CommandText::tr(text);
}

// The names of the inputs, as CSV columns or as sweep names, the nominal ones or the others,
// in the table's order, apart by ", ".
template <class Name>
std::string Names(bool nominal, const Name& name)
{
    std::string list;
    // The separator goes before each name but the first, which the still empty list tells.
    for (const CableInput& input : CableInputTable())
        if (input.Nominal() == nominal)
            list += (list.empty() ? "" : ", ") + std::string(name(input));
    return list;
}

// Every input's sweep name: "diameter, spacing, … or dy2".
std::string SweepNames()
{
    const auto& inputs = CableInputTable();
    std::string list;
    // Stops before the last input, which goes after the "or": a, b and c give the list "a, b" and
    // the result "a, b or c". The table must not be empty, because back() is taken from it.
    for (std::size_t k = 0; k + 1 < inputs.size(); ++k)
        list += (list.empty() ? "" : ", ") + std::string(inputs[k].sweepName);
    return Format(CommandText::tr("%1 or %2"), {list, inputs.back().sweepName});
}

// What an option's value is called in the help, by its unit; the options without a unit are
// the loss tangents.
std::string ValueName(const CableInput& input)
{
    // There is no default case, so a compiler that checks switches over enums can point out a unit
    // added later. A unit that breaks out of the switch is named by ofLine alone.
    switch (input.unit) {
    case InputUnit::Millimetre: return CommandText::tr("MM");
    case InputUnit::Hertz: return CommandText::tr("HZ");
    case InputUnit::MegasiemensPerMetre: return CommandText::tr("MS_PER_M");
    case InputUnit::Volt:
    case InputUnit::None: break;
    }
    // The numbers without a unit: the line's loss tangents, the others permittivities.
    return input.ofLine ? CommandText::tr("TAN") : CommandText::tr("ER");
}

} // namespace

std::string UsageText()
{
    const auto column = [](const CableInput& input) { return input.column; };
    std::string text = CommandText::tr("Usage: pairfield-solve [OPTION]... 2r 2d R U εr\n"
                                       "       pairfield-solve --csv [FILE] [OPTION]...\n"
                                       "       pairfield-solve --sweep NAME=FROM:TO:STEPS [OPTION]... 2r 2d R U εr\n"
                                       "\n"
                                       "The exact electrostatic field of a screened pair, beside the result of the\n"
                                       "pairfield calculator, which computes it by the method of images.\n"
                                       "\n");
    // The usage line above spells out the five arguments by hand; the table must list its nominal
    // inputs in that same order for the two to agree.
    for (const CableInput& input : CableInputTable())
        if (input.Nominal())
            text += Paragraph("  " + std::string(input.symbol), Translated(input.description));
    text += CommandText::tr("Numbers are written as in the calculator, with \".\" or \",\" as decimal\n"
                            "separator, the same in all of them.\n"
                            "\n"
                            "A real cable:\n");
    // The options of the inputs beyond the five: the real cable's, or the line's.
    const auto options = [](bool ofLine) {
        std::string lines;
        for (const CableInput& input : CableInputTable())
            if (!input.Nominal() && input.ofLine == ofLine)
                lines += Paragraph("  --" + std::string(input.option) + "=" + ValueName(input),
                                   Translated(input.description));
        return lines;
    };
    // The two calls, with false here and true below, split the inputs beyond the nominal ones by
    // ofLine, so each of them is listed exactly once.
    text += options(false);
    text += CommandText::tr("The exact solution is that of the real cable; the calculator's columns are\n"
                            "what its window shows for the five nominal numbers.\n"
                            "\n"
                            "The cable as a transmission line, per metre: R, L, G, C, the impedance, the\n"
                            "attenuation and the delay of the differential and the common mode:\n");
    text += options(true);
    text += CommandText::tr("\n"
                            "Output:\n"
                            "  --json             the results of one geometry as one JSON object, one a\n"
                            "                     frequency\n"
                            "  --map=FILE         draw the cross-section, |E| and the equipotentials into\n"
                            "                     FILE (.png or .svg; \"-\" writes a PNG to standard output)\n"
                            "  --log-scale        the map's colours on a logarithmic scale of |E|\n");
    // The column names are filled in after the translation, so they stay as the CSV header must
    // spell them in whatever language the sentence is. Wrapping comes last, when the full length
    // is known.
    text += Paragraph(CommandText::tr("  --csv[=FILE]"),
                      Format(CommandText::tr("solve every row of FILE (standard input when none is given, or \"-\"), "
                                             "results as CSV on standard output; the header names the columns %1 "
                                             "and maybe %2; other columns are carried through; with \",\" between "
                                             "fields numbers take \".\", with \";\" they take \",\""),
                             {Names(true, column), Names(false, column)}));
    text += CommandText::tr("\nDesign studies:\n");
    text += Paragraph(CommandText::tr("  --sweep=NAME=FROM:TO:STEPS"),
                      Format(CommandText::tr("vary one input in STEPS equal steps (1 to 1000000; STEPS + 1 points), "
                                             "a CSV row each; NAME is %1"),
                             {SweepNames()}));
    text += CommandText::tr("  --log              steps of equal ratio instead\n"
                            "  --plot=FILE        draw the sweep into FILE (.png or .svg)\n"
                            "  --tolerance=OFFSET[:DIAMETER]  the worst case when each conductor's centre\n"
                            "                     lies anywhere within OFFSET mm of its nominal place and\n"
                            "                     each diameter within DIAMETER mm of its own; each\n"
                            "                     insulation moves with its conductor, keeps its outer\n"
                            "                     diameter and touches the other or the sheath at most\n"
                            "  --strength=KV_PER_MM  the insulation's dielectric strength: the voltage it\n"
                            "                     allows\n"
                            "  --safety=K         the safety factor for that voltage (1 unless given)\n"
                            "  --filler-strength=KV_PER_MM  the filler's dielectric strength (air: about 3\n"
                            "                     kV/mm): the voltage is then what both allow\n"
                            "\n"
                            "  -h, --help         this text\n"
                            "  --version          the version and the licence\n"
                            "\n"
                            "Exit status: 0 done, 1 some input could not be solved, read or written,\n"
                            "2 bad usage.\n");
    return text;
}

std::string VersionText()
{
    // PAIRFIELD_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time. This first line is not translated.
    return "pairfield-solve (pairfield) " PAIRFIELD_VERSION "\n" +
           CommandText::tr("Copyright (C) 2026 pairfield developers.\n"
                           "License MIT: <https://opensource.org/licenses/MIT>.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n");
}

} // namespace pairfield
