// The yardstick for the calculator's start-up and memory: a bare Qt Widgets window of the
// same size with the same number and kinds of controls (3 group boxes, 11 labels, 11 line
// edits, 1 button) and no logic at all.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference window"));
    window.setFixedSize(675, 158);
    QWidget* groups[3];
    for (int g = 0; g < 3; ++g) {
        auto* group = new QGroupBox(QStringLiteral("Group %1").arg(g), &window);
        group->setGeometry(8 + 312 * (g % 2), 8, 305, 89);
        groups[g] = group;
    }
    for (int i = 0; i < 11; ++i) {
        QWidget* parent = groups[i % 3];
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), parent);
        label->move(8, 24 + 24 * (i / 3));
        auto* edit = new QLineEdit(parent);
        edit->setGeometry(176, 16 + 24 * (i / 3), 121, 21);
    }
    auto* button = new QPushButton(QStringLiteral("Button"), &window);
    button->setGeometry(320, 110, 353, 41);
    window.show();
    return QApplication::exec();
}
