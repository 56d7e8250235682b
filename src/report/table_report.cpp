/*
 * Writes the results of a solved cable as plain text: one table for a single cable, another for
 * its line parameters with a column for each frequency. Both read a CableSolution whose optional
 * parts (window, figures, worst, line) decide whether values, dashes or the reason of a failure
 * are written. Small helpers scale the SI values to the units shown and put words in place of a
 * number that is not finite; Columns then aligns the cells. Each part comes back as finished
 * lines, so FormatTable only joins them with blank lines between. Nothing is kept from one call to
 * the next.
 */
#include "report/table_report.h"

#include "report/figure_texts.h"

#include "cable/command_text.h"
#include "cable/insulation_limits.h"
#include "line/line_mode.h"
#include "report/failure_texts.h"
#include "report/number_texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pairfield {

namespace {

constexpr int kDigits = 10; // the exact solution is good to 1e-9

// A coordinate in mm, to six digits of the size of what the point lies on.
std::string CoordinateMillimetres(double metres, double size, const NumberStyle& style)
{
    // The digits are counted from `size`, not from the coordinate itself, so each caller must pass
    // the extent of what the point lies on; a coordinate that is zero but for rounding would
    // otherwise be written with six meaningless digits.
    return Millimetres(WithoutRounding(metres, size), style);
}

// A ratio of two fields, to three digits, or four where it lies so near 1 that three would
// read 1: a field told stronger is never said to be as strong.
std::string Ratio(double ratio, const NumberStyle& style)
{
    // 1.004 differs from 1 by less than 0.005 and is written with four digits, 1.004, where three
    // would give 1.00; 1.006 is written with three, 1.01.
    return Significant(ratio, std::abs(ratio - 1) < 5e-3 ? 4 : 3, style);
}

// What a table shows for a value beyond the range of double-precision numbers.
std::string BeyondRange()
{
    return CommandText::tr("(beyond the range of double-precision numbers)");
}

// A value to the exact solution's ten digits; one beyond the range of double-precision numbers
// is said to be.
std::string TenDigits(double value, const NumberStyle& style)
{
    return std::isfinite(value) ? Digits(value, kDigits, style) : BeyondRange();
}

// A line's value to six digits, or said to lie beyond the range.
std::string SixDigits(double value, const NumberStyle& style)
{
    return std::isfinite(value) ? Significant(value, 6, style) : BeyondRange();
}

// A field held in V/m, as the worst case has it, written in V/mm: 4781368.794 V/m becomes
// 4781.368794.
std::string VoltsPerMillimetre(double voltsPerMetre, const NumberStyle& style)
{
    return TenDigits(voltsPerMetre / 1000, style);
}

// The length of a UTF-8 text in characters, for padding: labels hold letters such as ε, Ω and µ
// that take two bytes each, and size() would count them as two columns.
std::size_t Characters(const std::string& text)
{
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx only continue a character, so counting the others counts each
    // character once. Ω is CE A9: CE & C0 is C0 and counts, A9 & C0 is 80 and does not, which
    // makes 1.
    for (const unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// Rows of cells laid out in columns as wide as their widest cell, counted in characters.
std::string Columns(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t k = 0; k < row.size(); ++k) {
            // Rows may differ in length, down to a mode's name alone. The widths grow to the
            // longest row met so far, new ones starting at 0, and never shrink, so widths[k]
            // exists on the next line.
            widths.resize(std::max(widths.size(), row.size()));
            widths[k] = std::max(widths[k], Characters(row[k]));
        }
    std::string text;
    for (const auto& row : rows) {
        std::string line = "  ";
        for (std::size_t k = 0; k < row.size(); ++k) {
            line += row[k];
            // The last cell of a row gets no padding. In a column 12 characters wide, "Z0, Ω" has
            // 5 characters and is followed by 12 - 5 + 4 = 11 spaces. The subtraction cannot wrap
            // below zero, since the width is at least that of each cell in the column.
            if (k + 1 < row.size())
                line += std::string(widths[k] - Characters(row[k]) + 4, ' ');
        }
        // Cuts the padding left before an empty last cell, as in the row of impedances. A row of
        // empty cells only becomes an empty line: find_last_not_of then gives npos, and npos + 1
        // is 0, so everything is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

// The window's three texts go in as they are, without the style, because the table must show
// exactly what the window shows. Without them, the window's own message is quoted, followed by the
// reason the model failed.
std::string WindowPartText(const CableSolution& s, const NumberStyle& style)
{
    if (s.window)
        return CommandText::tr("The window shows\n") +
               Columns({{CommandText::tr("field at point 1, V/mm"), s.window->fieldText},
                        {CommandText::tr("x of point 1, mm"), s.window->pointXText},
                        {CommandText::tr("y of point 1, mm"), s.window->pointYText}});
    return Format(CommandText::tr("The window shows the error \"%1\": %2.\n"),
                  {s.windowMessage, ModelFailureText(s, style)});
}

// The modes of a cable with insulations as quasi-TEM lines: C / C0 and sqrt(eeff) / c0.
std::string LineText(const ExactFigures& f, const NumberStyle& style)
{
    // Delays are held in s/m. With an effective permittivity of 2.25, sqrt(2.25) / c0 = 1.5 /
    // 299792458 is about 5.0035e-9 s/m, written as about 5.0035 ns/m.
    const auto ns = [&](double seconds) { return TenDigits(seconds * 1e9, style); };
    return Columns(
        {{CommandText::tr("effective permittivities"), "εeff,diff = " + TenDigits(f.effectiveDifferential, style),
          "εeff,comm = " + TenDigits(f.effectiveCommon, style)},
         {CommandText::tr("delays, ns/m"), "τdiff = " + ns(f.delayDifferential), "τcomm = " + ns(f.delayCommon)}});
}

// Whether two circles touch: the gap between them is nothing, within rounding of their size.
bool Touch(double gap, double size)
{
    // The gap is a difference of lengths and seldom comes out as exactly 0. For centres 2 mm
    // apart, up to 2e-15 m either way still counts as touching; a gap further below zero is an
    // overlap and does not.
    return std::abs(gap) <= 1e-12 * size;
}

// Where the filler's field is strongest, its field in V/mm as written and the place within the
// sheath: "in the filler, on the positive conductor's insulation at 0°: 4781.368794 V/mm (x = 0
// mm, y = 0 mm)".
std::string FillerPlaceText(const FillerPoint& filler, const std::string& field, double sheath,
                            const NumberStyle& style)
{
    const SurfacePoint& p = filler.point;
    // The sheath's radius sets the rounding of the coordinates for all three boundaries, as the
    // filler's point may lie on either insulation or on the sheath.
    const std::string place = Format(
        CommandText::tr("%1 V/mm (x = %2 mm, y = %3 mm)"),
        {field, CoordinateMillimetres(p.x, sheath, style), CoordinateMillimetres(p.y, sheath, style)});
    switch (filler.boundary) {
    case FillerBoundary::PositiveInsulation:
        return Format(CommandText::tr("in the filler, on the positive conductor's insulation at %1°: %2"),
                      {Degrees(p.angle, style), place});
    case FillerBoundary::NegativeInsulation:
        return Format(CommandText::tr("in the filler, on the negative conductor's insulation at %1°: %2"),
                      {Degrees(p.angle, style), place});
    // A point on the sheath is described without an angle, by the return after the switch; that
    // return also gives the function a result on every path.
    case FillerBoundary::Sheath: break;
    }
    return Format(CommandText::tr("in the filler, on the sheath: %1"), {place});
}

// Where the filler's field is strongest, and what the wedge of filler where the insulations touch
// does: each insulation reflects the other's field by the contrast K = (εi - εf) / (εi + εf),
// below 1 for any finite permittivity, so that the images of the contact form a convergent
// geometric series and the field stays bounded in the wedge, strongest at the contact itself.
std::string FillerText(const CableSolution& s, const NumberStyle& style)
{
    // The caller must have checked that both s.figures and its fillerStrongest are there: they are
    // dereferenced here without a test.
    const ExactFigures& f = *s.figures;
    std::string text = "  " +
                       FillerPlaceText(*f.fillerStrongest,
                                       TenDigits(f.VoltsPerMillimetre(f.fillerStrongest->point.field), style),
                                       s.cable.nominal.SheathRadius, style) +
                       "\n";
    const InsulatedPairGeometry g = InsulatedGeometryOf(s.cable);
    // The distance between the centres less both insulation radii is the gap: centres 2 mm apart
    // with radii of 1 mm each leave 0, and the note on the wedge is added.
    const double apart = std::hypot(g.negative.conductor.x - g.positive.conductor.x,
                                    g.negative.conductor.y - g.positive.conductor.y);
    if (Touch(apart - g.positive.insulationRadius - g.negative.insulationRadius, apart))
        text += CommandText::tr("The insulations touch. In the wedge of filler between them the field stays bounded "
                                "(each insulation reflects the other's field by (εi − εf)/(εi + εf), less than 1), "
                                "and is strongest at the contact itself, which the maximum above includes: no part "
                                "of the wedge needs to be left out.\n");
    return text;
}

// The exact solution's part of the table: first the model beside it, then capacitances and
// impedances, then the places of the strongest fields with any warning, and last the accuracy
// reached.
std::string ExactPartText(const CableSolution& s, const NumberStyle& style)
{
    // Everything below, FillerText included, relies on the figures being there, so a failed
    // solution ends here with its reason.
    if (!s.figures)
        return Format(CommandText::tr("The exact solution fails: %1.\n"), {ExactFailureText(s, style)});
    const ExactFigures& f = *s.figures;
    const CableInputs& cable = s.cable;
    const std::string dash = "—";
    // A model that failed leaves dashes in its columns, and the exact values are still shown. The
    // field stands as the window writes it, but the errors are taken from the unrounded numbers of
    // the model, so they may differ slightly from what the two printed fields would give.
    std::string text = Columns(
        {{"", CommandText::tr("model"), CommandText::tr("exact"), CommandText::tr("model's error")},
         {CommandText::tr("field at point 1, V/mm"), s.window ? s.window->fieldText : dash,
          TenDigits(f.VoltsPerMillimetre(f.pointOne.field), style),
          s.window ? PercentError(s.window->model.FieldStrength, f.pointOne.field, style) : dash},
         {CommandText::tr("capacitance, pF/m"), s.window ? TenDigits(s.window->model.Capacitance * 1e12, style) : dash,
          TenDigits(f.capacitance * 1e12, style),
          s.window ? PercentError(s.window->model.Capacitance, f.capacitance, style) : dash}});
    text += "\n";
    // F/m to pF/m: 5e-11 F/m is written as 50.
    const auto pf = [&](double faradsPerMetre) { return TenDigits(faradsPerMetre * 1e12, style); };
    text += Columns({{CommandText::tr("Maxwell capacitances, pF/m"), "C11 = " + pf(f.maxwell.c11),
                      "C12 = " + pf(f.maxwell.c12), "C22 = " + pf(f.maxwell.c22)},
                     {CommandText::tr("partial capacitances, pF/m"), "K10 = " + pf(f.toSheath1),
                      "K20 = " + pf(f.toSheath2), "K12 = " + pf(f.between)},
                     {CommandText::tr("impedances, Ω"), "Zdiff = " + TenDigits(f.differentialImpedance, style),
                      "Zcomm = " + TenDigits(f.commonImpedance, style), ""}});
    // The filler's strongest point is there only for a cable with insulations, so it also decides
    // whether the effective permittivities and delays are written, and which sentence on accuracy
    // ends the part.
    if (f.fillerStrongest)
        text += LineText(f, style);
    text += "\n";
    // A field of zero has no strongest place, and the ratios to the field at point 1 below would
    // be 0 / 0.
    if (f.strongest.field == 0) {
        text += CommandText::tr("The exact field is zero everywhere: there is no voltage between the conductors.\n");
    } else {
        const auto where = [&](const SurfacePoint& p, double size) {
            return Format(CommandText::tr("%1 V/mm, %2° (x = %3 mm, y = %4 mm)"),
                          {TenDigits(f.VoltsPerMillimetre(p.field), style), Degrees(p.angle, style),
                           CoordinateMillimetres(p.x, size, style), CoordinateMillimetres(p.y, size, style)});
        };
        text += CommandText::tr("Exact maxima, the angles counted counter-clockwise from the point facing the other "
                                "conductor's centre (point 1 on the positive conductor):\n");
        // A conductor's points are rounded against its farthest reach from the axis, the distance
        // of its centre plus its radius: a centre at 1.5 mm with a radius of 0.5 mm gives 2 mm.
        // The sheath's point is rounded against the sheath's radius.
        text += Columns(
            {{CommandText::tr("on the positive conductor"),
              where(f.strongest, std::hypot(cable.positive.x, cable.positive.y) + cable.positive.radius)},
             {CommandText::tr("on the negative conductor"),
              where(f.strongestNegative, std::hypot(cable.negative.x, cable.negative.y) + cable.negative.radius)},
             {CommandText::tr("on the sheath"),
              Format(CommandText::tr("%1 V/mm (x = %2 mm, y = %3 mm)"),
                     {TenDigits(f.VoltsPerMillimetre(f.sheathStrongest.field), style),
                      CoordinateMillimetres(f.sheathStrongest.x, cable.nominal.SheathRadius, style),
                      CoordinateMillimetres(f.sheathStrongest.y, cable.nominal.SheathRadius, style)})}});
        if (f.fillerStrongest)
            text += FillerText(s, style);
        const SurfacePoint& c = f.strongest;
        if (f.StrongestOffPointOne()) {
            // The sentence stays open, without a full stop, since the ratio to the window's field
            // may still follow. The remark on the far side is given only for an angle of exactly
            // π, of either sign; for any other angle %2 is empty.
            text += Format(CommandText::tr("The most stressed point of the positive conductor is NOT point 1: the "
                                           "field is strongest %1° from it%2; its ratio to the field at point 1 is %3"),
                           {Degrees(c.angle, style),
                            std::abs(c.angle) == std::numbers::pi
                                ? CommandText::tr(" (the side facing away from the other conductor)")
                                : std::string(),
                            Ratio(c.field / f.pointOne.field, style)});
            if (s.window)
                text += Format(CommandText::tr(", to what the window shows %1"),
                               {Ratio(c.field / s.window->model.FieldStrength, style)});
            text += ".\n";
        }
        // Here the ratio is taken to the positive conductor's own maximum, not to the field at
        // point 1 as above.
        if (f.StrongestOnNegative())
            text += Format(CommandText::tr("The field is strongest on the negative conductor: its ratio to the "
                                           "positive one's strongest is %1.\n"),
                           {Ratio(f.strongestNegative.field / c.field, style)});
    }
    // This stands outside the branch on the field, so the accuracy is given for a cable without
    // voltage too. The same residual has two meanings: with a filler it bounds the relative error
    // of the values, without one it is what is left over at the boundaries.
    text += f.fillerStrongest
                ? Format(CommandText::tr("The exact solution bounds the relative error of every value by %1 (1e-9 "
                                         "where every gap is at least 1 % of the radius beside it, 1e-6 at most down "
                                         "to touching).\n"),
                         {Significant(f.residual, 2, style)})
                : Format(CommandText::tr("The exact solution reaches a boundary residual of %1; it promises a relative "
                                         "accuracy of 1e-9.\n"),
                         {Significant(f.residual, 2, style)});
    return text;
}

std::string ToleranceText(const CableSolution& s, const StudyOptions::Tolerance& tolerance, const NumberStyle& style)
{
    // Lengths as they are; a point against its reach from the axis, a displacement against the
    // offset tolerance, which is what an angle's rounding is relative to.
    const auto mm = [&](double metres) { return Millimetres(metres, style); };
    const auto offset = [&](double metres) { return CoordinateMillimetres(metres, tolerance.offset, style); };
    // Without a diameter tolerance the diameters are the cable's own.
    std::string text =
        tolerance.diameter > 0
            ? Format(CommandText::tr("Within the tolerances (each centre within %1 mm of its nominal place, each "
                                     "diameter within %2 mm of its own):\n"),
                     {mm(tolerance.offset), mm(tolerance.diameter)})
            : Format(CommandText::tr("Within the tolerance (each centre within %1 mm of its nominal place):\n"),
                     {mm(tolerance.offset)});
    // The tolerances are named even when no worst case was found, so that the reason stands under
    // what was asked for.
    if (!s.worst)
        return text + "  " + Format(CommandText::tr("no worst case: %1.\n"), {WorstCaseFailureText(s, style)});
    const ToleranceWorstCase& w = *s.worst;
    // The argument holds radii while the sentence speaks of diameters, hence the factor 2. The
    // displacements are written against the offset tolerance, the diameters as plain lengths.
    const auto moved = [&](const ToleranceArgument& a) {
        return Format(CommandText::tr("with the centres moved by %1 mm and %2 mm, the diameters %3 mm and %4 mm"),
                      {Coordinates(offset(a.dx1), offset(a.dy1), style),
                       Coordinates(offset(a.dx2), offset(a.dy2), style), mm(2 * a.radius1), mm(2 * a.radius2)});
    };
    const std::string which = w.conductor == Conductor::Positive ? CommandText::tr("on the positive conductor")
                                                                 : CommandText::tr("on the negative conductor");
    // The worst case has moved the conductor, so the nominal centre and radius no longer tell how
    // far it reaches; the point's own distance from the axis is the size its coordinates are
    // rounded against.
    const double reach = std::hypot(w.point.x, w.point.y);
    // Scales both ends from SI units: capacitances of 4.5e-11 and 5.5e-11 F/m with a scale of 1e12
    // read 45 … 55. Impedances are in Ω already and take 1.
    const auto range = [&](const ToleranceExtreme& low, const ToleranceExtreme& high, double scale) {
        return Digits(low.value * scale, kDigits, style) + " … " + Digits(high.value * scale, kDigits, style);
    };
    // An empty label puts a row under the value above it, so the geometry stands beneath the field
    // it belongs to. The filler's rows must be pushed before the capacitance to stay in this
    // group.
    std::vector<std::vector<std::string>> rows = {
        {CommandText::tr("strongest field"),
         Format(CommandText::tr("%1 V/mm %2, %3° (x = %4 mm, y = %5 mm)"),
                {VoltsPerMillimetre(w.field.value, style), which, Degrees(w.point.angle, style),
                 CoordinateMillimetres(w.point.x, reach, style), CoordinateMillimetres(w.point.y, reach, style)})},
        {"", moved(w.field.argument)}};
    // With insulations, the filler's strongest field, where discharges start, and its geometry.
    if (w.fillerField) {
        rows.push_back({"", FillerPlaceText(w.fillerPoint, VoltsPerMillimetre(w.fillerField->value, style),
                                            s.cable.nominal.SheathRadius, style)});
        rows.push_back({"", moved(w.fillerField->argument)});
    }
    rows.push_back({CommandText::tr("capacitance, pF/m"), range(w.smallestCapacitance, w.largestCapacitance, 1e12)});
    rows.push_back(
        {CommandText::tr("Zdiff, Ω"), range(w.smallestDifferentialImpedance, w.largestDifferentialImpedance, 1)});
    rows.push_back({CommandText::tr("Zcomm, Ω"), range(w.smallestCommonImpedance, w.largestCommonImpedance, 1)});
    return text + Columns(rows);
}

// Expects options.strength to be set, as it is dereferenced below; FormatTable calls this only
// then.
std::string StrengthText(const CableSolution& s, const StudyOptions& options, const NumberStyle& style)
{
    const std::optional<InsulationLimits> limits = InsulationLimitsOf(s, options);
    // No limits has two causes. With figures, there is no voltage, which is said here; without
    // them, ExactPartText has already given the reason for the failure, so nothing is added.
    if (!limits)
        return s.figures
                   ? CommandText::tr("With no voltage there is no field to hold against the insulation's strength.\n")
                   : std::string();
    // A voltage beyond the doubles is no answer, whatever the strength and the factor.
    const auto volts = [&](double value) {
        return std::isfinite(value) ? Significant(value, 6, style) + " " + CommandText::tr("V") : BeyondRange();
    };
    // Strengths are held in V/m, and 1 kV/mm is 1e6 V/m: 2e7 V/m is written as 20 kV/mm. The text
    // has no full stop yet, because the clauses below continue it.
    std::string text = Format(CommandText::tr("The insulation (strength %1 kV/mm, safety factor %2) allows at most "
                                              "U = %3; the utilisation factor is %4"),
                              {Significant(*options.strength / 1e6, 6, style), Significant(options.safety, 6, style),
                               volts(limits->insulationMaxVoltage), Significant(limits->utilisation, 4, style)});
    if (limits->worstMaxVoltage)
        text += Format(CommandText::tr("; within the tolerances at most U = %1"), {volts(*limits->worstMaxVoltage)});
    // The missing voltage must be tested first, since the other two branches dereference it. Each
    // branch opens with the full stop that ends the sentence before it and leaves its own to the
    // return.
    if (options.fillerStrength) {
        const std::string filler = Significant(*options.fillerStrength / 1e6, 6, style);
        if (!limits->fillerMaxVoltage)
            text += Format(CommandText::tr(". The filler's strength %1 kV/mm does not apply: without an insulation "
                                           "diameter the insulation fills the sheath"),
                           {filler});
        else if (limits->FillerLimits())
            text += Format(CommandText::tr(". The filler (strength %1 kV/mm) allows at most U = %2, and it limits "
                                           "the voltage"),
                           {filler, volts(*limits->fillerMaxVoltage)});
        else
            text += Format(CommandText::tr(". The filler (strength %1 kV/mm) allows at most U = %2: the insulation "
                                           "limits the voltage"),
                           {filler, volts(*limits->fillerMaxVoltage)});
    }
    return text + ".\n";
}

// The line's materials as typed: "conductors σ = 58 MS/m; sheath σₛ = 58 MS/m, thick; insulation
// tanδ = 0".
std::string LineMaterialsText(const CableTexts& texts)
{
    // An input's symbol, its text as typed and its unit. The loss tangent has no unit, and the
    // space before the unit is then left out too.
    const auto value = [&](InputId id) {
        const CableInput& input = InputOf(id);
        const std::string unit = UnitText(input.unit);
        return std::string(input.symbol) + " = " + texts.TextOrAbsent(id) + (unit.empty() ? "" : " " + unit);
    };
    // A sheath without a typed thickness is called thick; with one it is a foil, and the thickness
    // is given.
    const std::string sheath = texts[InputId::SheathThickness]
                                   ? Format(CommandText::tr("a foil, %1"), {value(InputId::SheathThickness)})
                                   : CommandText::tr("thick");
    return Format(
        CommandText::tr("conductors %1; sheath %2, %3; insulation %4"),
        {value(InputId::Conductivity), value(InputId::SheathConductivity), sheath, value(InputId::LossTangent)});
}

// A complex impedance to six digits: "50.6934 − 3.85123j"; or said to lie beyond the range,
// where a part of it does.
std::string Complex(std::complex<double> z, const NumberStyle& style)
{
    // One part beyond the range is enough to replace the whole impedance, so that a finite part is
    // never shown beside a meaningless one.
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
        return BeyondRange();
    // The sign is written as an operator with spaces around it, so the imaginary part follows as
    // its absolute value: -3.85123 gives " − " and "3.85123j". An imaginary part of zero takes the
    // plus.
    return Significant(z.real(), 6, style) + (z.imag() < 0 ? " − " : " + ") +
           Significant(std::abs(z.imag()), 6, style) + "j";
}

// The rows of one mode: its name, then its parameters at each frequency.
void AddModeRows(std::vector<std::vector<std::string>>& rows, const std::string& name,
                 const std::vector<CableSolution>& solutions, LineMode LineParameters::*mode, const NumberStyle& style)
{
    // A mode's rows stand under its name, the parts of its attenuation under that.
    const auto row = [&](const std::string& label, const auto& value, const char* indent = "  ") {
        std::vector<std::string> cells = {indent + label};
        // One cell for each solution, in order, under the frequency headings. A solution without a
        // line still gets its dash: skipping it would shift the later values under the wrong
        // frequency. The member pointer picks the mode, so the same rows serve both.
        for (const CableSolution& s : solutions)
            cells.push_back(s.line ? value((*s.line).*mode) : "—");
        rows.push_back(std::move(cells));
    };
    // Makes a cell writer from a function that takes one value out of a mode. The parameter is a
    // plain function pointer, so the lambdas passed below must capture nothing; `of` is copied
    // into the result because it is gone once this call returns.
    const auto number = [&](double (*of)(const LineMode&)) {
        // + 0.0: the G of a lossless dielectric comes out of the modes' algebra as -0.
        return [&style, of](const LineMode& m) { return SixDigits(of(m) + 0.0, style); };
    };
    // The name is a row of one cell, which Columns allows; it still counts towards the width of
    // the first column.
    rows.push_back({name});
    row(CommandText::tr("R, Ω/m"), number([](const LineMode& m) { return m.resistance; }));
    row(CommandText::tr("L, nH/m"), number([](const LineMode& m) { return m.inductance * 1e9; }));
    row(CommandText::tr("G, µS/m"), number([](const LineMode& m) { return m.conductance * 1e6; }));
    row(CommandText::tr("C, pF/m"), number([](const LineMode& m) { return m.capacitance * 1e12; }));
    row(CommandText::tr("Z0, Ω"), [&](const LineMode& m) { return Complex(m.impedance, style); });
    // The total comes first, then its three parts indented further beneath it, all converted by
    // the same function so that they can be compared directly.
    row(CommandText::tr("attenuation, dB/100 m"),
        number([](const LineMode& m) { return DecibelsPerHundredMetres(m.attenuation); }));
    row(CommandText::tr("in the conductors"),
        number([](const LineMode& m) { return DecibelsPerHundredMetres(m.conductorAttenuation); }), "    ");
    row(CommandText::tr("in the sheath"),
        number([](const LineMode& m) { return DecibelsPerHundredMetres(m.sheathAttenuation); }), "    ");
    row(CommandText::tr("in the dielectric"),
        number([](const LineMode& m) { return DecibelsPerHundredMetres(m.dielectricAttenuation); }), "    ");
    row(CommandText::tr("delay, ns/m"), number([](const LineMode& m) { return m.delay * 1e9; }));
}

} // namespace

std::string FormatTable(const CableTexts& texts, const CableSolution& solution, const StudyOptions& options,
                        const NumberStyle& style)
{
    std::string text = Format(CommandText::tr("Screened pair: %1\n"), {NominalInputsText(texts.Nominal(), ", ")});
    if (const std::optional<std::string> real = RealCableText(texts, style))
        text += *real + " " + CommandText::tr("The window's model knows only the five nominal numbers.") + "\n";
    // The window's part ends with a line break of its own, so the single one added between the
    // parts makes an empty line. The optional parts below are joined in the same way.
    text += "\n" + WindowPartText(solution, style) + "\n" + ExactPartText(solution, style);
    if (options.tolerance)
        text += "\n" + ToleranceText(solution, *options.tolerance, style);
    if (options.strength)
        text += "\n" + StrengthText(solution, options, style);
    return text;
}

std::string FormatLineTable(const std::vector<CableTexts>& texts, const std::vector<CableSolution>& solutions,
                            const NumberStyle& style)
{
    // The materials are the same at each frequency, so they are read from the first texts; the
    // list must not be empty.
    std::string text = Format(CommandText::tr("The line (%1), per metre:\n"), {LineMaterialsText(texts.front())});
    // The first row holds the headings, its empty cell standing above the labels; the second holds
    // the skin depth, which belongs to neither mode.
    std::vector<std::vector<std::string>> rows = {{""}, {CommandText::tr("skin depth in the conductors, µm")}};
    // texts[k] and solutions[k] belong to the same frequency, so there must be at least as many
    // texts as solutions. Both rows gain one cell each time round, even where the line has no
    // result, which keeps them in step with the rows of the modes.
    for (std::size_t k = 0; k < solutions.size(); ++k) {
        rows[0].push_back("f = " + texts[k].TextOrAbsent(InputId::Frequency) + " " + UnitText(InputUnit::Hertz));
        const std::optional<LineParameters>& line = solutions[k].line;
        rows[1].push_back(line ? SixDigits(line->skinDepth * 1e6, style) : "—");
    }
    AddModeRows(rows, CommandText::tr("differential mode"), solutions, &LineParameters::differential, style);
    AddModeRows(rows, CommandText::tr("common mode"), solutions, &LineParameters::common, style);
    return text + Columns(rows);
}

} // namespace pairfield
