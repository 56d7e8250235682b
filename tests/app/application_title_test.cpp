#include "app/application_title.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

TEST(ApplicationTitle, FromTheProgramFileName)
{
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/opt/Programs/VavevArude.exe", "Vavevarude"}, // mixed case
        {"/media/TOOLS/FIELD.EXE", "Field"},            // upper case
        {"/home/work/fieldCalc.exe", "fieldcalc"},      // the first kept lower
        {"/home/work/field.calc.old.exe", "field"},     // the first dot cuts
        {"/home/work/ПОЛЕ.EXE", "Поле"},                // Cyrillic
        {"/home/work/FIELDCALC", "Fieldcalc"},          // no extension
        {"/home/v1.0/FIELD", "Field"},                  // dots in the directory
        {"PAIRFIELD", "Pairfield"},                     // no directory
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)).toStdString(), c.title) << c.path;
}

} // namespace

} // namespace pairfield
