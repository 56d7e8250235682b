/*
 * Keeps the result columns as tables of a name and a function that reads the value, and walks them
 * once for the names and once for the values. Both walks must take the same tables under the same
 * options in the same order, because names and values are matched only by position. The window's
 * field comes first and the error last. A part without a result leaves its columns empty instead
 * of dropping them, and a value that is not finite is left empty too and named in the error.
 */
#include "report/result_columns.h"

#include "cable/command_text.h"
#include "cable/insulation_limits.h"
#include "line/line_mode.h"
#include "report/failure_texts.h"
#include "report/number_texts.h"

#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

struct Column {
    // The name goes into the output as it stands, as a column name or a JSON key, so changing it
    // breaks scripts that read it.
    const char* name;
    // The value in its unit, or nothing when the part it comes from has no result.
    std::optional<double> (*value)(const CableSolution&);
};

// The columns of the worst case, in mm for lengths; empty where it has no such value.
struct WorstColumn {
    const char* name;
    // Called only with a worst case that exists; ResultColumnValues writes the empty entries
    // itself when there is none.
    std::optional<double> (*value)(const ToleranceWorstCase&);
};

// The geometry of the strongest field's worst case, and of the filler's where there is one.
const ToleranceArgument* FieldArgument(const ToleranceWorstCase& w)
{
    // A pointer, where a reference would do, so that Offset and Diameter can serve the filler's
    // geometry as well, which may be missing.
    return &w.field.argument;
}
const ToleranceArgument* FillerArgument(const ToleranceWorstCase& w)
{
    // Null makes each of the filler's offsets and diameters come out empty. The pointer leads into
    // w and is valid only as long as w is.
    return w.fillerField ? &w.fillerField->argument : nullptr;
}

// One component of a displacement in mm, the other component beside it; what lies within
// rounding of an angle of zero against the displacement's own length is 0.
std::optional<double> Offset(const ToleranceArgument* a, double ToleranceArgument::*along,
                             double ToleranceArgument::*other)
{
    if (!a)
        return std::nullopt;
    const double metres = a->*along;
    // The limit is relative, so a small but real displacement is kept. With 6e-18 m along and 1e-4
    // m beside it the limit is 1e-16 m, and the component is written as 0; the other one gives 0.1
    // mm. The comparison is made in metres, before the change to mm.
    return std::abs(metres) < 1e-12 * std::hypot(metres, a->*other) ? 0.0 : metres * 1000;
}

std::optional<double> Diameter(const ToleranceArgument* a, double ToleranceArgument::*radius)
{
    // The factor 2000 turns a radius in metres into a diameter in mm: 0.00025 gives 0.5.
    return a ? std::optional<double>(a->*radius * 2000) : std::nullopt;
}

using Argument = ToleranceArgument;

// The order here is the order of the columns. The offsets and diameters up to worst_diameter2_mm
// belong to one geometry, that of the strongest field. The smallest and largest capacitances and
// impedances are written as values only, so they must not be read as belonging to that geometry.
// Fields are divided by 1000 to get from V/m to V/mm.
const WorstColumn kWorstColumns[] = {
    {"worst_emax_v_per_mm", [](const ToleranceWorstCase& w) { return std::optional<double>(w.field.value / 1000); }},
    {"worst_dx1_mm",
     [](const ToleranceWorstCase& w) { return Offset(FieldArgument(w), &Argument::dx1, &Argument::dy1); }},
    {"worst_dy1_mm",
     [](const ToleranceWorstCase& w) { return Offset(FieldArgument(w), &Argument::dy1, &Argument::dx1); }},
    {"worst_dx2_mm",
     [](const ToleranceWorstCase& w) { return Offset(FieldArgument(w), &Argument::dx2, &Argument::dy2); }},
    {"worst_dy2_mm",
     [](const ToleranceWorstCase& w) { return Offset(FieldArgument(w), &Argument::dy2, &Argument::dx2); }},
    {"worst_diameter_mm", [](const ToleranceWorstCase& w) { return Diameter(FieldArgument(w), &Argument::radius1); }},
    {"worst_diameter2_mm", [](const ToleranceWorstCase& w) { return Diameter(FieldArgument(w), &Argument::radius2); }},
    {"min_c_pf_per_m",
     [](const ToleranceWorstCase& w) { return std::optional<double>(w.smallestCapacitance.value * 1e12); }},
    {"max_c_pf_per_m",
     [](const ToleranceWorstCase& w) { return std::optional<double>(w.largestCapacitance.value * 1e12); }},
    {"min_zdiff_ohm",
     [](const ToleranceWorstCase& w) { return std::optional<double>(w.smallestDifferentialImpedance.value); }},
    {"max_zdiff_ohm",
     [](const ToleranceWorstCase& w) { return std::optional<double>(w.largestDifferentialImpedance.value); }},
    {"min_zcomm_ohm",
     [](const ToleranceWorstCase& w) { return std::optional<double>(w.smallestCommonImpedance.value); }},
    {"max_zcomm_ohm",
     [](const ToleranceWorstCase& w) { return std::optional<double>(w.largestCommonImpedance.value); }},
    // With insulations of their own, the strongest field in the filler and its geometry; empty
    // for one dielectric.
    {"worst_filler_emax_v_per_mm",
     [](const ToleranceWorstCase& w) {
         return w.fillerField ? std::optional<double>(w.fillerField->value / 1000) : std::nullopt;
     }},
    {"worst_filler_dx1_mm",
     [](const ToleranceWorstCase& w) { return Offset(FillerArgument(w), &Argument::dx1, &Argument::dy1); }},
    {"worst_filler_dy1_mm",
     [](const ToleranceWorstCase& w) { return Offset(FillerArgument(w), &Argument::dy1, &Argument::dx1); }},
    {"worst_filler_dx2_mm",
     [](const ToleranceWorstCase& w) { return Offset(FillerArgument(w), &Argument::dx2, &Argument::dy2); }},
    {"worst_filler_dy2_mm",
     [](const ToleranceWorstCase& w) { return Offset(FillerArgument(w), &Argument::dy2, &Argument::dx2); }},
    {"worst_filler_diameter_mm",
     [](const ToleranceWorstCase& w) { return Diameter(FillerArgument(w), &Argument::radius1); }},
    {"worst_filler_diameter2_mm",
     [](const ToleranceWorstCase& w) { return Diameter(FillerArgument(w), &Argument::radius2); }},
};

// The columns of what the insulation allows; the last one only with --tolerance.
struct LimitColumn {
    const char* name;
    // Called only with limits that exist. The result is still optional, because a single limit
    // such as worstMaxVoltage can be missing among them.
    std::optional<double> (*value)(const InsulationLimits&);
};

// LimitColumnCount takes the first two or all three of these, so the worst case's column has to
// stay last.
const LimitColumn kLimitColumns[] = {
    {"utilisation_factor", [](const InsulationLimits& l) { return std::optional<double>(l.utilisation); }},
    {"max_voltage_v", [](const InsulationLimits& l) { return std::optional<double>(l.maxVoltage); }},
    {"worst_max_voltage_v", [](const InsulationLimits& l) { return l.worstMaxVoltage; }},
};

// With --filler-strength, what the insulation and the filler allow each alone.
const LimitColumn kFillerLimitColumns[] = {
    {"insulation_max_voltage_v",
     [](const InsulationLimits& l) { return std::optional<double>(l.insulationMaxVoltage); }},
    {"filler_max_voltage_v", [](const InsulationLimits& l) { return l.fillerMaxVoltage; }},
};

// The columns of the line at the row's frequency (which stands among the inputs): the skin
// depth, then each mode's parameters in an engineer's units. The delay at the frequency is the
// phase delay, named so beside the delays of the cable's capacitances, which it tends to as
// the frequency grows.
struct LineColumn {
    const char* name;
    // A plain number, unlike in the other tables: where there is a line, each of these columns has
    // a value, and where there is none ResultColumnValues writes the empty entries.
    double (*value)(const LineParameters&);
};

// The factors lead from SI units to those in the names: 1e6 from metres to micrometres and from
// S/m to µS/m, 1e9 from H/m to nH/m and from s/m to ns/m. After the skin depth come ten columns
// for the differential mode and the same ten, in the same order, for the common mode.
const LineColumn kLineColumns[] = {
    {"skin_depth_um", [](const LineParameters& p) { return p.skinDepth * 1e6; }},
    {"rdiff_ohm_per_m", [](const LineParameters& p) { return p.differential.resistance; }},
    {"ldiff_nh_per_m", [](const LineParameters& p) { return p.differential.inductance * 1e9; }},
    {"gdiff_us_per_m", [](const LineParameters& p) { return p.differential.conductance * 1e6; }},
    {"zdiff_re_ohm", [](const LineParameters& p) { return p.differential.impedance.real(); }},
    {"zdiff_im_ohm", [](const LineParameters& p) { return p.differential.impedance.imag(); }},
    {"att_diff_db_per_100m",
     [](const LineParameters& p) { return DecibelsPerHundredMetres(p.differential.attenuation); }},
    {"att_diff_conductors_db_per_100m",
     [](const LineParameters& p) { return DecibelsPerHundredMetres(p.differential.conductorAttenuation); }},
    {"att_diff_sheath_db_per_100m",
     [](const LineParameters& p) { return DecibelsPerHundredMetres(p.differential.sheathAttenuation); }},
    {"att_diff_dielectric_db_per_100m",
     [](const LineParameters& p) { return DecibelsPerHundredMetres(p.differential.dielectricAttenuation); }},
    {"phase_delay_diff_ns_per_m", [](const LineParameters& p) { return p.differential.delay * 1e9; }},
    {"rcomm_ohm_per_m", [](const LineParameters& p) { return p.common.resistance; }},
    {"lcomm_nh_per_m", [](const LineParameters& p) { return p.common.inductance * 1e9; }},
    {"gcomm_us_per_m", [](const LineParameters& p) { return p.common.conductance * 1e6; }},
    {"zcomm_re_ohm", [](const LineParameters& p) { return p.common.impedance.real(); }},
    {"zcomm_im_ohm", [](const LineParameters& p) { return p.common.impedance.imag(); }},
    {"att_comm_db_per_100m", [](const LineParameters& p) { return DecibelsPerHundredMetres(p.common.attenuation); }},
    {"att_comm_conductors_db_per_100m",
     [](const LineParameters& p) { return DecibelsPerHundredMetres(p.common.conductorAttenuation); }},
    {"att_comm_sheath_db_per_100m",
     [](const LineParameters& p) { return DecibelsPerHundredMetres(p.common.sheathAttenuation); }},
    {"att_comm_dielectric_db_per_100m",
     [](const LineParameters& p) { return DecibelsPerHundredMetres(p.common.dielectricAttenuation); }},
    {"phase_delay_comm_ns_per_m", [](const LineParameters& p) { return p.common.delay * 1e9; }},
};

// A value with a zero written 0: the G of a lossless dielectric comes out of the modes' algebra
// as -0.
double WithoutNegativeZero(double value)
{
    // In the usual rounding mode -0.0 + 0.0 is +0.0, and other values pass unchanged. The addition
    // looks idle but must stay, and compiler options that ignore the sign of zero would undo it.
    return value + 0.0;
}

std::size_t LimitColumnCount(const StudyOptions& options)
{
    // Without a strength there are no such columns, even when tolerances are given. The counts
    // index kLimitColumns, so a column added to that table needs a change here as well.
    return options.strength ? (options.tolerance ? 3 : 2) : 0;
}

// The function is called only when there are figures, so the ones in the table below can read them
// without a check of their own.
std::optional<double> Exact(const CableSolution& s, double (*of)(const ExactFigures&))
{
    return s.figures ? std::optional<double>(of(*s.figures)) : std::nullopt;
}

// A coordinate of one of the strongest points in mm, as the table writes it: against the reach
// of its conductor from the axis, or the sheath.
std::optional<double> Coordinate(const CableSolution& s, SurfacePoint ExactFigures::*point, double SurfacePoint::*axis)
{
    if (!s.figures)
        return std::nullopt;
    const CableInputs& c = s.cable;
    // Which member is pointed to tells the surface: the sheath, the positive conductor, or in the
    // remaining case the negative one. A new kind of point needs a case of its own here, or it
    // would be measured against the negative conductor. A conductor centred 1.5 mm off the axis
    // with a radius of 0.5 mm reaches 2 mm, so a coordinate under 2e-9 m becomes 0.
    const double size = point == &ExactFigures::sheathStrongest ? c.nominal.SheathRadius
                        : point == &ExactFigures::strongest
                            ? std::hypot(c.positive.x, c.positive.y) + c.positive.radius
                            : std::hypot(c.negative.x, c.negative.y) + c.negative.radius;
    // The clearing takes both lengths in metres, so the change to mm has to come after it.
    return WithoutRounding((*s.figures).*point.*axis, size) * 1000;
}

// The functions passed here dereference fillerStrongest, so they need this check; through Exact
// they would read an empty optional for a cable of one dielectric.
std::optional<double> Filler(const CableSolution& s, double (*of)(const ExactFigures&))
{
    return s.figures && s.figures->fillerStrongest ? std::optional<double>(of(*s.figures)) : std::nullopt;
}

// A coordinate of the filler's strongest point in mm, against the sheath it lies within.
std::optional<double> FillerCoordinate(const CableSolution& s, double SurfacePoint::*axis)
{
    // The figures are tested first, because the second test already reads through them.
    if (!s.figures || !s.figures->fillerStrongest)
        return std::nullopt;
    return WithoutRounding(s.figures->fillerStrongest->point.*axis, s.cable.nominal.SheathRadius) * 1000;
}

// These columns are written whatever the options. The model's capacitance comes from the window's
// solution and the others from the exact figures, so one source can be empty while the other has
// values. In most entries the outer function picks the guard, Exact or Filler, and the inner one
// only reads a figure and changes its unit.
const Column kNumberColumns[] = {
    {"exact_e1_v_per_mm",
     [](const CableSolution& s) {
         return Exact(s, [](const ExactFigures& f) { return f.VoltsPerMillimetre(f.pointOne.field); });
     }},
    {"exact_emax_v_per_mm",
     [](const CableSolution& s) {
         return Exact(s, [](const ExactFigures& f) { return f.VoltsPerMillimetre(f.strongest.field); });
     }},
    {"emax_angle_deg",
     [](const CableSolution& s) {
         // The angle is kept in radians and written in degrees: π/2 gives 90.
         return Exact(s, [](const ExactFigures& f) { return f.strongest.angle * 180 / std::numbers::pi; });
     }},
    {"exact_emax_x_mm",
     [](const CableSolution& s) { return Coordinate(s, &ExactFigures::strongest, &SurfacePoint::x); }},
    {"exact_emax_y_mm",
     [](const CableSolution& s) { return Coordinate(s, &ExactFigures::strongest, &SurfacePoint::y); }},
    {"sheath_emax_v_per_mm",
     [](const CableSolution& s) {
         return Exact(s, [](const ExactFigures& f) { return f.VoltsPerMillimetre(f.sheathStrongest.field); });
     }},
    {"sheath_emax_x_mm",
     [](const CableSolution& s) { return Coordinate(s, &ExactFigures::sheathStrongest, &SurfacePoint::x); }},
    {"sheath_emax_y_mm",
     [](const CableSolution& s) { return Coordinate(s, &ExactFigures::sheathStrongest, &SurfacePoint::y); }},
    {"model_c_pf_per_m",
     [](const CableSolution& s) {
         // From F/m to pF/m: 1e-10 becomes 100. This has its own check because the window's
         // solution is held apart from the exact figures.
         return s.window ? std::optional<double>(s.window->model.Capacitance * 1e12) : std::nullopt;
     }},
    {"exact_c_pf_per_m",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.capacitance * 1e12; }); }},
    {"c11_pf_per_m",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.maxwell.c11 * 1e12; }); }},
    {"c12_pf_per_m",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.maxwell.c12 * 1e12; }); }},
    {"c22_pf_per_m",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.maxwell.c22 * 1e12; }); }},
    {"k10_pf_per_m",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.toSheath1 * 1e12; }); }},
    {"k20_pf_per_m",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.toSheath2 * 1e12; }); }},
    {"k12_pf_per_m",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.between * 1e12; }); }},
    {"zdiff_ohm",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.differentialImpedance; }); }},
    {"zcomm_ohm",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.commonImpedance; }); }},
    {"exact_emax2_v_per_mm",
     [](const CableSolution& s) {
         return Exact(s, [](const ExactFigures& f) { return f.VoltsPerMillimetre(f.strongestNegative.field); });
     }},
    {"exact_emax2_x_mm",
     [](const CableSolution& s) { return Coordinate(s, &ExactFigures::strongestNegative, &SurfacePoint::x); }},
    {"exact_emax2_y_mm",
     [](const CableSolution& s) { return Coordinate(s, &ExactFigures::strongestNegative, &SurfacePoint::y); }},
    // The cable with insulations of their own: the filler's strongest field, empty for one
    // dielectric; the modes as lines, in one dielectric eeff = εr.
    {"filler_emax_v_per_mm",
     [](const CableSolution& s) {
         return Filler(s, [](const ExactFigures& f) { return f.VoltsPerMillimetre(f.fillerStrongest->point.field); });
     }},
    {"filler_emax_x_mm", [](const CableSolution& s) { return FillerCoordinate(s, &SurfacePoint::x); }},
    {"filler_emax_y_mm", [](const CableSolution& s) { return FillerCoordinate(s, &SurfacePoint::y); }},
    {"eeff_diff",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.effectiveDifferential; }); }},
    {"eeff_comm",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.effectiveCommon; }); }},
    {"delay_diff_ns_per_m",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.delayDifferential * 1e9; }); }},
    {"delay_comm_ns_per_m",
     [](const CableSolution& s) { return Exact(s, [](const ExactFigures& f) { return f.delayCommon * 1e9; }); }},
};

} // namespace

// The JSON report filters its inputs through this for solved and unsolved cables alike, which
// keeps their keys the same.
bool InputWritten(const CableInput& input, const StudyOptions& options)
{
    return !input.ofLine || options.line;
}

std::vector<std::string> ResultColumnNames(const StudyOptions& options)
{
    // This column stands outside the tables because its value is the window's own text and not a
    // number.
    std::vector<std::string> names = {"model_e1_v_per_mm"};
    for (const Column& column : kNumberColumns)
        names.push_back(column.name);
    if (options.tolerance)
        for (const WorstColumn& column : kWorstColumns)
            names.push_back(column.name);
    // The order of the blocks from here on has to match that in ResultColumnValues; moving one
    // alone would put values under the wrong names.
    for (std::size_t k = 0; k < LimitColumnCount(options); ++k)
        names.push_back(kLimitColumns[k].name);
    if (options.fillerStrength)
        for (const LimitColumn& column : kFillerLimitColumns)
            names.push_back(column.name);
    if (options.line)
        for (const LineColumn& column : kLineColumns)
            names.push_back(column.name);
    // The error has to stay last, since Failed and UnsolvedColumnValues find it by taking the
    // final entry.
    names.push_back("error");
    return names;
}

std::vector<ColumnValue> ResultColumnValues(const CableSolution& solution, const StudyOptions& options,
                                            const NumberStyle& style)
{
    std::vector<ColumnValue> values;
    // Collected from here on but written only at the end, as the columns below can still add to
    // it.
    std::string problems = FailureText(solution, style);
    // Each path adds exactly one entry, which keeps the values in step with the names. An absent
    // value adds no message of its own.
    const auto add = [&](const char* name, const std::optional<double>& value) {
        // The test sees the value after its change of unit, so a finite figure can still fail it:
        // a capacitance of 1e300 F/m times 1e12 overflows to infinity. Messages are joined by ";
        // ".
        if (value && !std::isfinite(*value))
            problems += (problems.empty() ? "" : "; ") +
                        Format(CommandText::tr("%1 lies beyond the range of double-precision numbers"), {name});
        if (value && std::isfinite(*value))
            values.push_back({ColumnValue::Kind::Number, *value, {}});
        else
            values.emplace_back();
    };
    // The window's text is passed on as it is, in its own rounding and notation; the 0.0 beside it
    // only fills the number's place.
    if (solution.window)
        values.push_back({ColumnValue::Kind::WindowText, 0.0, solution.window->fieldText});
    else
        values.emplace_back();
    for (const Column& column : kNumberColumns)
        add(column.name, column.value(solution));
    // The names were listed because of the option alone, so without a worst case each of these
    // columns still needs its empty entry.
    if (options.tolerance)
        for (const WorstColumn& column : kWorstColumns)
            add(column.name, solution.worst ? column.value(*solution.worst) : std::nullopt);
    const std::optional<InsulationLimits> limits = InsulationLimitsOf(solution, options);
    // Said only where there are figures; without them it would blame the voltage for a solution
    // that failed.
    if (options.strength && solution.figures && !limits)
        problems += (problems.empty() ? "" : "; ") +
                    CommandText::tr("with no voltage there is no field to hold against the insulation's strength");
    // One of the limits can be empty while the others have values, so each goes through add by
    // itself.
    for (std::size_t k = 0; k < LimitColumnCount(options); ++k)
        add(kLimitColumns[k].name, limits ? kLimitColumns[k].value(*limits) : std::nullopt);
    if (options.fillerStrength)
        for (const LimitColumn& column : kFillerLimitColumns)
            add(column.name, limits ? column.value(*limits) : std::nullopt);
    // The function needs a line to read, so it is called only where there is one. The zero's sign
    // is mended here once for all the line's columns, before add sees the value.
    if (options.line)
        for (const LineColumn& column : kLineColumns)
            add(column.name, solution.line ? std::optional<double>(WithoutNegativeZero(column.value(*solution.line)))
                                           : std::nullopt);
    // Success is an entry of kind Empty and not an empty text, because Failed looks only at the
    // kind. It also becomes null in the JSON report.
    if (problems.empty())
        values.emplace_back();
    else
        values.push_back({ColumnValue::Kind::Text, 0.0, problems});
    return values;
}

bool Failed(const std::vector<ColumnValue>& values)
{
    // One problem is enough, even where the other columns have good numbers. The list must not be
    // empty, as back() would then be undefined; the lists built in these functions always hold the
    // error's entry.
    return values.back().kind != ColumnValue::Kind::Empty;
}

std::vector<ColumnValue> UnsolvedColumnValues(const std::string& error, const StudyOptions& options)
{
    // Sized by the names, so the object or row of an unread cable has as many entries as a solved
    // one under the same options. Default entries are empty, and the last one is the error's
    // place.
    std::vector<ColumnValue> values(ResultColumnNames(options).size());
    values.back() = {ColumnValue::Kind::Text, 0.0, error};
    return values;
}

} // namespace pairfield
