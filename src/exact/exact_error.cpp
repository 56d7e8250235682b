/*
 * Turns the fault records of the geometry, tolerance and insulation checks into English sentences
 * with their numbers. The exception classes build their what() from these texts, so a description
 * is made while the exception is constructed. Each DescribeFault overload picks the sentence by
 * the fault's kind and reads only the fields that this kind needs; lengths arrive in metres and
 * pass through LengthText. An insulation fault can wrap a geometry fault, which is then described
 * by the overload for that type.
 */
#include "exact/exact_error.h"

#include <sstream>

namespace pairfield {

std::string LengthText(double metres)
{
    std::ostringstream text;
    // With neither fixed nor scientific set, this counts significant digits and drops trailing
    // zeros: 0.0015 m gives "1.5 mm".
    text.precision(10);
    text << metres * 1000 << " mm";
    return text.str();
}

// The promised accuracy comes as text so that it prints as written: a double 1e-9 would come out
// as "1e-09". The reached one may be infinite when rounding has lost the result, and then prints
// as "inf".
std::string ShortOfAccuracyText(double reached, const char* promised, const char* why)
{
    std::ostringstream text;
    text.precision(2);
    text << "the exact solution reaches only a relative accuracy of " << reached << " for this geometry, short of "
         << promised << ": " << why;
    return text.str();
}

namespace {

const char* NameOf(Conductor conductor)
{
    return conductor == Conductor::Positive ? "positive" : "negative";
}

} // namespace

// The meaning of a field depends on the kind: radius is one conductor's radius, except for
// ConductorsTouch, where it is the sum of both; distance is the spacing, the distance between the
// centres, or that from the sheath's centre.
std::string DescribeFault(const GeometryFault& f)
{
    switch (f.kind) {
    case GeometryFault::Kind::NotFinite: return "every input must be a finite number";
    case GeometryFault::Kind::RadiusNotPositive:
        return std::string("the radius of the ") + NameOf(f.conductor) + " conductor, " + LengthText(f.radius) +
               ", is not positive";
    case GeometryFault::Kind::SpacingNotPositive:
        return "the spacing 2d, " + LengthText(f.distance) + ", is not positive";
    case GeometryFault::Kind::SheathRadiusNotPositive:
        return "the sheath radius, " + LengthText(f.sheathRadius) + ", is not positive";
    case GeometryFault::Kind::PermittivityNotPositive: return "the permittivity must be positive";
    case GeometryFault::Kind::PermittivityBelowOne: {
        std::ostringstream text;
        text << "the relative permittivity must be at least 1, and is " << f.permittivity;
        return text.str();
    }
    case GeometryFault::Kind::ConductorsTouch:
        return "the conductors touch or overlap: the distance between their centres, " + LengthText(f.distance) +
               ", is not more than the sum of their radii, " + LengthText(f.radius);
    case GeometryFault::Kind::ConductorTouchesSheath:
        return std::string("the ") + NameOf(f.conductor) +
               " conductor touches or crosses the sheath: the distance of its centre from the sheath's centre, " +
               LengthText(f.distance) + ", plus its radius, " + LengthText(f.radius) +
               ", is not less than the sheath radius, " + LengthText(f.sheathRadius);
    }
    // Reached only by a kind that no case names; the text is then empty.
    return {};
}

// Here diameter is the nominal one for DiameterVanishes but the largest one for
// ConductorCanFillInsulation, and reach is a sum of radii or a distance from the sheath's centre.
std::string DescribeFault(const ToleranceFault& f)
{
    switch (f.kind) {
    case ToleranceFault::Kind::NotValid: return "the tolerances must be finite and not negative";
    case ToleranceFault::Kind::DiameterVanishes:
        return "the diameter tolerance, " + LengthText(f.diameterTolerance) +
               ", allows a diameter of zero: the nominal diameter is " + LengthText(f.diameter);
    case ToleranceFault::Kind::ConductorsCanTouch:
        // The fault holds the nominal distance; both conductors may move towards each other, so
        // the offset counts twice: 2 mm with an offset of 0.1 mm leaves 1.8 mm.
        return "the conductors could touch: displaced by the offset tolerance their centres come as close as " +
               LengthText(f.distance - 2 * f.offset) + ", not more than the largest sum of their radii, " +
               LengthText(f.reach);
    case ToleranceFault::Kind::ConductorCanTouchSheath:
        return "a conductor could touch the sheath: displaced by the offset tolerance and at its largest diameter it "
               "reaches " +
               LengthText(f.reach) + " from the sheath's centre, not less than the sheath radius, " +
               LengthText(f.sheathRadius);
    case ToleranceFault::Kind::ConductorCanFillInsulation:
        return std::string("the ") + NameOf(f.conductor) +
               " conductor could fill its insulation: at its largest diameter, " + LengthText(f.diameter) +
               ", it is not less than the insulation's outer diameter, " + LengthText(f.insulationDiameter);
    }
    return {};
}

std::string DescribeFault(const InsulationFault& f)
{
    const std::string name = NameOf(f.conductor);
    switch (f.kind) {
    // The conductors are at fault even without their insulation, so the text is the same as for
    // bare ones.
    case InsulationFault::Kind::Conductors: return DescribeFault(f.conductors);
    case InsulationFault::Kind::PermittivityBelowOne: {
        std::ostringstream text;
        // For the filler the conductor field plays no part in the text.
        text << "the relative permittivity of " << (f.filler ? "the filler" : "the " + name + " conductor's insulation")
             << " must be at least 1, and is " << f.permittivity;
        return text.str();
    }
    case InsulationFault::Kind::ConductorLargerThanInsulation:
        return "the " + name + " conductor, of radius " + LengthText(f.radius) +
               ", is larger than its insulation, of outer radius " + LengthText(f.insulationRadius);
    case InsulationFault::Kind::InsulationCrossesSheath:
        return "the " + name + " conductor's insulation crosses the sheath: the distance of its centre from the " +
               "sheath's centre, " + LengthText(f.distance) + ", plus its outer radius, " +
               LengthText(f.insulationRadius) + ", is more than the sheath radius, " + LengthText(f.sheathRadius);
    // For this kind insulationRadius holds the sum of both outer radii, not one of them.
    case InsulationFault::Kind::InsulationsOverlap:
        return "the insulations overlap: the distance between the conductors' centres, " + LengthText(f.distance) +
               ", is less than the sum of the insulations' outer radii, " + LengthText(f.insulationRadius);
    }
    return {};
}

// The base is built before reached_, so the text must use the parameter. The literal "1e-9"
// repeats ExactShieldedPair::kPromisedAccuracy and has to change with it.
AccuracyError::AccuracyError(double reached)
    : ExactError(ShortOfAccuracyText(reached, "1e-9", "the gaps are too narrow")), reached_(reached)
{
}

} // namespace pairfield
