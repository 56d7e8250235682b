// The entry point of pairfield-pictures.so, the module that paints the command's pictures.
#include "cable/command_text.h"
#include "pictures/field_map.h"
#include "pictures/picture_encoding.h"
#include "pictures/picture_module.h"
#include "pictures/sweep_plot.h"
#include "platform/floating_point_modes.h"

#include <QGuiApplication>

#include <clocale>

namespace pairfield {

namespace {

std::string DrawFieldMap(const FieldMapRequest& request, PictureFormat format)
{
    return EncodePicture(format, FieldMapSize(), [&](QPainter& painter) { PaintFieldMap(painter, request); });
}

std::string DrawSweepPlot(const SweepPlotRequest& request, PictureFormat format)
{
    return EncodePicture(format, SweepPlotSize(), [&](QPainter& painter) { PaintSweepPlot(painter, request); });
}

// The application object that the fonts need, kept until the process ends. Pictures are drawn
// with no display, whatever the environment says: the offscreen platform brings the fonts, and
// nothing is shown. Qt sees none of the command's arguments and writes no messages of its own.
void StartPainting()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "pairfield-solve";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication application(argc, argv);
    // Qt takes the user's locale for the C library; its messages may stay, its numbers not.
    std::setlocale(LC_NUMERIC, "C");
    ResetFloatingPoint();
    // The module links copies of the command's libraries of its own, their symbols kept inside
    // it (--exclude-libs), rather than taking them from the program, which would then have to
    // export every one the painting uses. Its copy of the texts reads the catalogue too, the
    // same one as the program's: the same environment and the same program's file choose it.
    InstallTranslation();
}

} // namespace

} // namespace pairfield

extern "C" __attribute__((visibility("default"))) const pairfield::PictureModule* pairfield_picture_module()
{
    static const pairfield::PictureModule module = [] {
        pairfield::StartPainting();
        return pairfield::PictureModule{pairfield::DrawFieldMap, pairfield::DrawSweepPlot};
    }();
    return &module;
}
