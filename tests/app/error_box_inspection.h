#pragma once

#include "app/error_message_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace pairfield {

// Whether the box shows the style's critical icon.
inline bool HasCriticalIcon(const ErrorMessageBox& box)
{
    const auto* icon = box.findChild<QLabel*>("icon");
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QPixmap critical = box.style()
                                 ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
                                 .pixmap(QSize(size, size), box.devicePixelRatioF());
    return icon != nullptr && icon->pixmap().toImage() == critical.toImage();
}

// The box's text as the clipboard holds it after Ctrl and the key were pressed on its focused
// button.
inline QString CopiedBy(ErrorMessageBox& box, Qt::Key key)
{
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(box.findChild<QPushButton*>(), key, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

} // namespace pairfield
