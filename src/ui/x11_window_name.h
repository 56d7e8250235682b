#pragma once

#include <QString>

#include <string>

class QWidget;

namespace pairfield {

// A title in X11's compound text, which names its own character sets and so reads the same in
// every locale: ASCII as it is, Latin-1 and Cyrillic letters in the right halves of ISO 8859-1
// and ISO 8859-5, and a title with any other character whole in UTF-8.
std::string CompoundText(const QString& title);

// Writes the window's title into its WM_NAME property in compound text, where the platform is
// X11. Qt writes that property in the encoding of the user's locale, so that under LANG=C a
// Cyrillic title becomes mojibake for every tool that reads WM_NAME; _NET_WM_NAME, in UTF-8,
// stays Qt's. Called once the native window exists, after Qt has written its own.
void SetX11WindowName(QWidget& window);

} // namespace pairfield
