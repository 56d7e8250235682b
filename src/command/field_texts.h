#pragma once

#include <string>

namespace pairfield {

// The window's fields that the recalculation reads and writes.
enum class FieldId {
    Edit1,  // conductor diameter 2r, mm
    Edit2,  // centre-to-centre spacing 2d, mm
    Edit3,  // sheath inner radius R, mm
    Edit4,  // voltage U, V
    Edit5,  // relative permittivity
    Edit12, // field strength at point 1, V/mm
    Edit17, // x of point 1, mm
    Edit10, // y of point 1, mm
};

// All the recalculation knows of the window: a field's whole text, read or replaced (UTF-8).
class FieldTexts {
public:
    virtual std::string ReadText(FieldId field) = 0;
    virtual void WriteText(FieldId field, const std::string& text) = 0;

protected:
    ~FieldTexts() = default;
};

} // namespace pairfield
