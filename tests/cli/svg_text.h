#pragma once

#include "cli/picture_file.h"

#include <QByteArray>
#include <QFile>
#include <QPainter>
#include <QSize>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace pairfield {

// What a picture's SVG holds, drawn as the command writes it: its texts can be looked for.
// The file is named after the running test, since ctest runs the tests at once, each in a
// process of its own.
inline QByteArray SvgText(QSize size, const std::function<void(QPainter&)>& paint)
{
    const std::string path = testing::TempDir() + "/" + testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".svg";
    WritePicture(path, size, paint, "the picture");
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    const QByteArray svg = file.readAll();
    std::remove(path.c_str());
    return svg;
}

} // namespace pairfield
