#pragma once

#include "cable/sweep_request.h"

#include <cstddef>
#include <string>

namespace pairfield {

// One point of a sweep: the swept input's text, as the row shows it and the cable reads it,
// and its value.
struct SweepPoint {
    std::string text;
    double value = 0.0;
};

// The points of --sweep NAME=FROM:TO:STEPS, from FROM to TO in equal steps or, with --log, in
// steps of equal ratio. Throws CommandError for ends that are no numbers, and for steps of
// equal ratio between ends that are not of one sign.
class SweepPoints {
public:
    SweepPoints(const SweepRequest& sweep, const std::string& separator);

    std::size_t Count() const { return sweep_.steps + 1; }

    // The k-th point, k from 0 to Count() - 1: the ends as typed, the points between them to
    // 15 digits, which leave out the rounding of the steps and still tell every point from its
    // neighbours.
    SweepPoint At(std::size_t k) const;
    // The ends' values.
    double From() const { return from_; }
    double To() const { return to_; }

private:
    const SweepRequest& sweep_;
    std::string separator_;
    double from_;
    double to_;
};

} // namespace pairfield
