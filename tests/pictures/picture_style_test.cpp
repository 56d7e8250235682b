#include "pictures/picture_style.h"

#include "report/engineering_number.h"

#include <QTextLayout>

#include <gtest/gtest.h>

namespace pairfield {

namespace {

// The lines a text wraps into at a width, as the painter wraps it.
QStringList Lines(const QString& text, int pixels, double width)
{
    QTextLayout layout(text, picture_style::Font(pixels));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// However narrow the room, a wrapped text keeps each number with its unit and each unit whole.
TEST(PictureStyle, WrapsNeitherANumberFromItsUnitNorAUnit)
{
    const std::string texts[] = {
        "Наибольшее на жилах: 9299,65 В/мм, на отрицательной жиле, 0° от её точки, обращённой к другой;  на "
        "оболочке: 867,477 В/мм.",
        "Strongest on the conductors: " + EngineeringNumber(10011.1, 6, NumberStyle{","}) +
            " V/mm, 0° from point 1;  on the sheath: " + EngineeringNumber(-123456.7, 7, NumberStyle{","}) + " V/mm.",
    };
    for (const std::string& text : texts)
        for (double width = 120; width <= 940; width += 7) {
            const QStringList lines = Lines(picture_style::WrappingText(text), 16, width);
            for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
                const QString end = lines[k].trimmed();
                const QString next = lines[k + 1];
                EXPECT_FALSE(end.endsWith(u'/') || end.back().isDigit())
                    << width << ": '" << lines[k].toStdString() << "' / '" << next.toStdString() << "'";
            }
        }
}

} // namespace

} // namespace pairfield
