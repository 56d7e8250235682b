#pragma once

#include "exact/geometry_fault.h"
#include "exact/insulation_fault.h"
#include "exact/tolerance_fault.h"

#include <stdexcept>
#include <string>

namespace pairfield {

// A length in millimetres with its unit, to the ten digits that tell close values apart, for
// the English messages of the exact solution: "1.392838828 mm".
std::string LengthText(double metres);

// That the exact solution falls short of the accuracy it promises, in English, with why:
// "... reaches only a relative accuracy of 3.2e-08 for this geometry, short of 1e-9: WHY".
std::string ShortOfAccuracyText(double reached, const char* promised, const char* why);

// A fault in English with its numbers, for the exception that carries it: "the conductors
// touch or overlap: the distance between their centres, 1.5 mm, is not more than ...".
std::string DescribeFault(const GeometryFault& fault);
std::string DescribeFault(const ToleranceFault& fault);
std::string DescribeFault(const InsulationFault& fault);

// Why the exact solution gives no result; what() says it in English, for developers.
class ExactError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A geometry it does not accept, and what is wrong with it.
class GeometryError : public ExactError {
public:
    explicit GeometryError(const GeometryFault& fault) : ExactError(DescribeFault(fault)), fault_(fault) {}
    const GeometryFault& Fault() const { return fault_; }

private:
    GeometryFault fault_;
};

// A geometry of insulated conductors it does not accept, and what is wrong with it.
class InsulationError : public ExactError {
public:
    explicit InsulationError(const InsulationFault& fault) : ExactError(DescribeFault(fault)), fault_(fault) {}
    const InsulationFault& Fault() const { return fault_; }

private:
    InsulationFault fault_;
};

// A set of geometries within tolerances that it does not accept, and why.
class ToleranceError : public ExactError {
public:
    explicit ToleranceError(const ToleranceFault& fault) : ExactError(DescribeFault(fault)), fault_(fault) {}
    const ToleranceFault& Fault() const { return fault_; }

private:
    ToleranceFault fault_;
};

// A geometry it accepts but cannot resolve to its promised relative accuracy of 1e-9: the
// accuracy its series reached at best.
class AccuracyError : public ExactError {
public:
    explicit AccuracyError(double reached);
    double Reached() const { return reached_; }

private:
    double reached_;
};

} // namespace pairfield
