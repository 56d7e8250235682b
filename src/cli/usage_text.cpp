/*
 * Builds the help and version texts as complete UTF-8 strings. Both pass their English wording
 * through CommandText::tr, which looks up the translation at the moment of the call, so the
 * translator has to be installed before either is called; without a match the English wording
 * itself comes out. Neither function keeps state or depends on the other, and each text ends with
 * its own newline.
 */
#include "cli/usage_text.h"

#include "cli/command_text.h"

namespace pairfield {

// Returns the whole help page in one piece, already broken into lines. Nothing in it is derived
// from the code that reads the options: the names, the limit of 1000000 steps, the default safety
// factor of 1 and the exit codes are plain words, so a change to one of them must be repeated
// here.
std::string UsageText()
{
    // The adjacent literals join at compile time into a single string, and that entire string is
    // the key of the translation: changing one character, even a space, leaves the page
    // untranslated until the catalogues follow. Continuation lines are aligned with spaces,
    // counting ε as one column although it takes two bytes. STEPS counts intervals: 0:10:5 means
    // the six points 0, 2, 4, 6, 8 and 10, and with --log 1:100:2 means 1, 10 and 100.
    return CommandText::tr("Usage: pairfield-solve [OPTION]... 2r 2d R U εr\n"
                           "       pairfield-solve --csv [FILE] [OPTION]...\n"
                           "       pairfield-solve --sweep NAME=FROM:TO:STEPS [OPTION]... 2r 2d R U εr\n"
                           "\n"
                           "The exact electrostatic field of a screened pair, beside the result of the\n"
                           "pairfield calculator, which computes it by the method of images.\n"
                           "\n"
                           "  2r  conductor diameter, mm           2d  centre-to-centre spacing, mm\n"
                           "  R   inner radius of the sheath, mm   U   voltage between the conductors, V\n"
                           "  εr  relative permittivity of the insulation\n"
                           "Numbers are written as in the calculator, with \".\" or \",\" as decimal\n"
                           "separator, the same in all of them.\n"
                           "\n"
                           "A real cable:\n"
                           "  --diameter2=MM     the negative conductor's diameter (2r is the positive's)\n"
                           "  --dx1=MM --dy1=MM  the positive conductor's centre moved from (-d, 0)\n"
                           "  --dx2=MM --dy2=MM  the negative conductor's centre moved from (+d, 0)\n"
                           "The exact solution is that of the real cable; the calculator's columns are\n"
                           "what its window shows for the five nominal numbers.\n"
                           "\n"
                           "Output:\n"
                           "  --json             the results of one geometry as one JSON object\n"
                           "  --map=FILE         draw the cross-section, |E| and the equipotentials into\n"
                           "                     FILE (.png or .svg; \"-\" writes a PNG to standard output)\n"
                           "  --log-scale        the map's colours on a logarithmic scale of |E|\n"
                           "  --csv[=FILE]       solve every row of FILE (standard input when none is\n"
                           "                     given, or \"-\"), results as CSV on standard output; the\n"
                           "                     header names the columns diameter_mm, spacing_mm,\n"
                           "                     sheath_radius_mm, voltage_v, permittivity and maybe\n"
                           "                     diameter2_mm, dx1_mm, dy1_mm, dx2_mm, dy2_mm; other\n"
                           "                     columns are carried through; with \",\" between fields\n"
                           "                     numbers take \".\", with \";\" they take \",\"\n"
                           "\n"
                           "Design studies:\n"
                           "  --sweep=NAME=FROM:TO:STEPS  vary one input in STEPS equal steps (1 to\n"
                           "                     1000000; STEPS + 1 points), a CSV row each; NAME is\n"
                           "                     diameter, spacing, sheath-radius, voltage, permittivity,\n"
                           "                     diameter2, dx1, dy1, dx2 or dy2\n"
                           "  --log              steps of equal ratio instead\n"
                           "  --plot=FILE        draw the sweep into FILE (.png or .svg)\n"
                           "  --tolerance=OFFSET[:DIAMETER]  the worst case when each conductor's centre\n"
                           "                     lies anywhere within OFFSET mm of its nominal place and\n"
                           "                     each diameter within DIAMETER mm of its own\n"
                           "  --strength=KV_PER_MM  the insulation's dielectric strength: the voltage it\n"
                           "                     allows\n"
                           "  --safety=K         the safety factor for that voltage (1 unless given)\n"
                           "\n"
                           "  -h, --help         this text\n"
                           "  --version          the version and the licence\n"
                           "\n"
                           "Exit status: 0 done, 1 some input could not be solved, read or written,\n"
                           "2 bad usage.\n")
        .toStdString();
}

// Puts an untranslated first line before the translated licence notice, so that line reads the
// same in every language.
std::string VersionText()
{
    // PAIRFIELD_VERSION must expand to a string literal, since it is joined to its neighbours at
    // compile time; a bare number would not compile. Keeping it outside tr lets the version change
    // without touching the translation key.
    return "pairfield-solve (pairfield) " PAIRFIELD_VERSION "\n" +
           CommandText::tr("Copyright (C) 2026 pairfield developers.\n"
                           "License MIT: <https://opensource.org/licenses/MIT>.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n")
               .toStdString();
}

} // namespace pairfield
