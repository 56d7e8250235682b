#include "cli/usage_text.h"

#include "cli/command_text.h"

namespace pairfield {

std::string UsageText()
{
    return CommandText::tr(
               "Usage: pairfield-solve [OPTION]... 2r 2d R U εr\n"
               "       pairfield-solve --csv [FILE] [OPTION]...\n"
               "       pairfield-solve --sweep NAME=FROM:TO:STEPS [OPTION]... 2r 2d R U εr\n"
               "\n"
               "The exact electrostatic field of a screened pair, beside the result of the pairfield\n"
               "calculator, which computes it by the method of images.\n"
               "\n"
               "  2r  conductor diameter, mm              2d  centre-to-centre spacing, mm\n"
               "  R   inner radius of the sheath, mm      U   voltage between the conductors, V\n"
               "  εr  relative permittivity of the insulation\n"
               "Numbers are written as in the calculator, with \".\" or \",\" as decimal separator\n"
               "(the same in all of them).\n"
               "\n"
               "A real cable:\n"
               "  --diameter2=MM     the diameter of the negative conductor (at +d); 2r is the positive one's\n"
               "  --dx1=MM --dy1=MM  the offset of the positive conductor's centre from (-d, 0)\n"
               "  --dx2=MM --dy2=MM  the offset of the negative conductor's centre from (+d, 0)\n"
               "The exact solution is that of the real cable; the calculator's columns are always what\n"
               "its window shows for the five nominal numbers.\n"
               "\n"
               "Output:\n"
               "  --json             the results of one geometry as one JSON object\n"
               "  --map=FILE         draw the cross-section, |E| and the equipotentials into FILE\n"
               "                     (.png or .svg; \"-\" writes a PNG to standard output)\n"
               "  --log-scale        the map's colours on a logarithmic scale of |E|\n"
               "  --csv[=FILE]       solve every row of FILE (standard input when none is given, or\n"
               "                     \"-\") and write them as CSV to standard output; the header names\n"
               "                     the columns diameter_mm, spacing_mm, sheath_radius_mm, voltage_v,\n"
               "                     permittivity, and optionally diameter2_mm, dx1_mm, dy1_mm,\n"
               "                     dx2_mm, dy2_mm; other columns are carried through; \",\" between\n"
               "                     fields takes \".\" in numbers, \";\" takes \",\"\n"
               "\n"
               "Design studies:\n"
               "  --sweep=NAME=FROM:TO:STEPS  vary one input in STEPS equal steps (STEPS + 1 points),\n"
               "                     one CSV row each; NAME is diameter, spacing, sheath-radius,\n"
               "                     voltage, permittivity, diameter2, dx1, dy1, dx2 or dy2\n"
               "  --log              steps of equal ratio instead\n"
               "  --plot=FILE        draw the sweep into FILE (.png or .svg)\n"
               "  --tolerance=OFFSET[:DIAMETER]  the worst case when each conductor's centre lies\n"
               "                     anywhere within OFFSET mm of its place and each diameter within\n"
               "                     DIAMETER mm of its own\n"
               "  --strength=KV_PER_MM  the insulation's dielectric strength: the voltage it allows\n"
               "  --safety=K         the safety factor for that voltage (1 unless given)\n"
               "\n"
               "  -h, --help         this text        --version  the version and the licence\n"
               "\n"
               "Exit status: 0 done, 1 some input could not be solved, read or written, 2 bad usage.\n")
        .toStdString();
}

std::string VersionText()
{
    return "pairfield-solve (pairfield) " PAIRFIELD_VERSION "\n" +
           CommandText::tr("Copyright (C) 2026 pairfield developers.\n"
                           "License MIT: <https://opensource.org/licenses/MIT>.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n")
               .toStdString();
}

} // namespace pairfield
